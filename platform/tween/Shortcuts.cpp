/*
 * Builds tweens of plain values, transforms and paths, plus delayed calls. A maker creates a core,
 * sets it up and registers it. Begin reads the start, works out the end or the path and settles a
 * speed-based duration; Render then relies on those results to write the value for the eased
 * progress. Transform tweens keep a raw Transform pointer, so their makers name its game object as
 * guard before registering. Value tweens made through MakeValue get neither guard nor target here.
 */
#include "tween/Shortcuts.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "tween/Path.h"

namespace tween {

using engine::Color;
using engine::Transform;
using engine::Vector3;

namespace detail {
namespace {

// Arithmetic per value kind. Mix returns the ends exactly at 0 and 1.
float Mix(float a, float b, float e) { return e == 1.0f ? b : (e == 0.0f ? a : a + (b - a) * e); }
// Works in double because a float cannot hold every int and b - a could overflow as int. The
// result is rounded to the nearest, halves away from zero: 0 to 10 at 0.25 is 2.5 and gives 3.
int Mix(int a, int b, float e) {
  if (e == 1.0f) return b;
  return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * e));
}
// Each component goes through the float version, so each lands exactly on its end.
Vector3 Mix(Vector3 a, Vector3 b, float e) { return {Mix(a.x, b.x, e), Mix(a.y, b.y, e), Mix(a.z, b.z, e)}; }
Color Mix(Color a, Color b, float e) { return {Mix(a.r, b.r, e), Mix(a.g, b.g, e), Mix(a.b, b.b, e), Mix(a.a, b.a, e)}; }

float Plus(float a, float b) { return a + b; }
int Plus(int a, int b) { return a + b; }
Vector3 Plus(Vector3 a, Vector3 b) { return a + b; }
Color Plus(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

// start + (end - start) * k: where loop k of an incremental tween begins.
float Shift(float s, float e, int k) { return s + (e - s) * static_cast<float>(k); }
// From 10 to 15, loop 2 begins at 20, and k + 1 gives its end, 25.
int Shift(int s, int e, int k) { return s + (e - s) * k; }
Vector3 Shift(Vector3 s, Vector3 e, int k) { return s + (e - s) * static_cast<float>(k); }
Color Shift(Color s, Color e, int k) {
  return {Shift(s.r, e.r, k), Shift(s.g, e.g, k), Shift(s.b, e.b, k), Shift(s.a, e.a, k)};
}

double Distance(float a, float b) { return std::fabs(static_cast<double>(b) - a); }
// Widened to double before subtracting, so ints far apart do not overflow.
double Distance(int a, int b) { return std::fabs(static_cast<double>(b) - a); }
double Distance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }
// Alpha counts like the other channels; this is the distance a speed-based colour tween covers.
double Distance(Color a, Color b) {
  double r = b.r - a.r, g = b.g - a.g, bl = b.b - a.b, al = b.a - a.a;
  return std::sqrt(r * r + g * g + bl * bl + al * al);
}

// Tweens one value through a getter and a setter. given_ keeps the end as the caller passed it,
// while start_ and end_ are worked out in Begin, so a repeated Begin would not add a relative
// offset twice.
template <class T>
class ValueCore final : public Core {
 public:
  ValueCore(std::function<T()> get, std::function<void(T)> set, T end, double seconds)
      : get_(std::move(get)), set_(std::move(set)), given_(end) {
    duration = seconds;
  }

  /// Adjusts the start and end once taken (rotation modes).
  std::function<void(T& start, T& end, bool relative)> prepare;

 protected:
  // The start is read here rather than at creation, so the tween sets out from the value of that
  // moment, or from a default one without a getter. Distance comes last because prepare may move
  // the start: a turn from 350 to 10 degrees the short way is 20, not 340.
  void Begin() override {
    start_ = get_ ? get_() : T{};
    end_ = relative ? Plus(start_, given_) : given_;
    if (prepare) prepare(start_, end_, relative);
    ResolveSpeed(Distance(start_, end_));
  }

  void Render(double loopTime, int loopIndex, bool) override {
    if (!set_) return;
    // Where k is 0 the ends are used as they are, since start + (end - start) in floats may miss
    // the end slightly.
    const int k = Increment(loopIndex);
    const T from = k ? Shift(start_, end_, k) : start_;
    const T to = k ? Shift(start_, end_, k + 1) : end_;
    set_(Mix(from, to, Eased(loopTime, loopIndex)));
  }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T given_;
  T start_{}, end_{};
};

template <class T>
Tween Make(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
  return Register(MakeCore<ValueCore<T>>(std::move(get), std::move(set), end, duration));
}

// A tween of the transform: it writes to the object, so the object guards it and is its target.
template <class T>
Tween MakeOn(Transform& t, std::function<T()> get, std::function<void(T)> set, T end, float duration,
             std::function<void(T&, T&, bool)> prepare = nullptr) {
  // prepare, guard and target are all in place before the core is registered.
  auto core = MakeCore<ValueCore<T>>(std::move(get), std::move(set), end, duration);
  core->prepare = std::move(prepare);
  core->SetGuard(&t.gameObject());
  core->SetTarget(&t.gameObject());
  return Register(std::move(core));
}

// Moves a transform along a curve that is not built until Begin, because its first point is where
// the transform then stands.
class PathCore final : public Core {
 public:
  PathCore(Transform& t, std::vector<Vector3> points, double seconds, int resolution, bool world)
      : transform_(&t), given_(std::move(points)), resolution_(resolution), world_(world) {
    duration = seconds;
  }

 protected:
  void Begin() override {
    const Vector3 from = world_ ? transform_->position() : transform_->localPosition();
    std::vector<Vector3> pts{from};
    for (const Vector3& p : given_) {
      // Relative points are offsets from the start, not from one another: from x = 1, offsets 1
      // and 2 give 2 and 3.
      Vector3 q = relative ? from + p : p;
      // A first point on the start would add a zero-length segment and bend the curve.
      if (pts.size() == 1 && engine::Approximately(q, from)) continue;
      pts.push_back(q);
    }
    path_ = CatmullRomPath(std::move(pts), resolution_);
    // A speed is measured along the curve, not along the straight line to the last point.
    ResolveSpeed(path_.Length());
  }

  void Render(double loopTime, int loopIndex, bool) override {
    const auto& pts = path_.points();
    Vector3 p = path_.PointAt(Eased(loopTime, loopIndex));
    // Each further incremental loop is moved on by the step from first to last point, so it begins
    // where the previous one ended. pts holds at least the start once Begin has run.
    if (int k = Increment(loopIndex)) p += (pts.back() - pts.front()) * static_cast<float>(k);
    if (world_)
      transform_->SetPosition(p);
    else
      transform_->SetLocalPosition(p);
  }

 private:
  Transform* transform_;
  std::vector<Vector3> given_;
  int resolution_;
  bool world_;
  CatmullRomPath path_;
};

// Only lets time pass: it writes no value, and its use lies in the completion callback.
class IntervalCore final : public Core {
 public:
  explicit IntervalCore(double seconds) {
    duration = seconds;
    ease = Ease::Linear;
  }

 protected:
  void Render(double, int, bool) override {}
};

// Angles into [0, 360).
float Normalized(float a) {
  // fmod keeps the sign of its first argument, so -90 stays -90 and needs a full turn added to
  // become 270.
  float r = std::fmod(a, 360.0f);
  return r < 0 ? r + 360.0f : r;
}
// The signed turn from a to b the short way, in (-180, 180].
float ShortTurn(float a, float b) {
  // From 350 to 10 the raw difference is -340, which becomes 20. A half turn either way comes out
  // as +180.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

Tween MakePath(Transform& t, std::vector<Vector3> points, float duration, int resolution, bool world) {
  auto core = MakeCore<PathCore>(t, std::move(points), duration, resolution, world);
  core->SetGuard(&t.gameObject());
  core->SetTarget(&t.gameObject());
  return Register(std::move(core));
}

}  // namespace

// These plain overloads let the To template in the header reach core types that are private to
// this source file.
Tween MakeValue(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
  return Make<float>(std::move(get), std::move(set), end, duration);
}
Tween MakeValue(std::function<int()> get, std::function<void(int)> set, int end, float duration) {
  return Make<int>(std::move(get), std::move(set), end, duration);
}
Tween MakeValue(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration) {
  return Make<Vector3>(std::move(get), std::move(set), end, duration);
}
Tween MakeValue(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
  return Make<Color>(std::move(get), std::move(set), end, duration);
}

}  // namespace detail

Tween Alpha(std::function<Color()> get, std::function<void(Color)> set, float endAlpha, float duration) {
  auto read = [get] { return get ? get().a : 0.0f; };
  auto write = [get, set](float a) {
    if (!set) return;
    // The colour is read again on each write, so changes made meanwhile to red, green and blue
    // survive. Without a getter they come from a default colour.
    Color c = get ? get() : Color{};
    c.a = a;
    set(c);
  };
  return detail::MakeValue(std::move(read), std::move(write), endAlpha, duration);
}

Tween LocalMove(Transform& t, Vector3 end, float duration) {
  // The lambdas outlive this call, so they hold a pointer to the transform itself rather than a
  // reference to the parameter.
  Transform* p = &t;
  return detail::MakeOn<Vector3>(
      t, [p] { return p->localPosition(); }, [p](Vector3 v) { p->SetLocalPosition(v); }, end, duration);
}

namespace {
// One axis of a position; the others are read afresh on every step so axis tweens combine.
Tween AxisMove(Transform& t, float end, float duration, float Vector3::*axis, bool world) {
  Transform* p = &t;
  auto get = [p, axis, world] { return (world ? p->position() : p->localPosition()).*axis; };
  auto set = [p, axis, world](float v) {
    Vector3 pos = world ? p->position() : p->localPosition();
    pos.*axis = v;
    if (world)
      p->SetPosition(pos);
    else
      p->SetLocalPosition(pos);
  };
  return detail::MakeOn<float>(t, get, set, end, duration);
}
}  // namespace

Tween LocalMoveX(Transform& t, float end, float duration) { return AxisMove(t, end, duration, &Vector3::x, false); }
Tween LocalMoveY(Transform& t, float end, float duration) { return AxisMove(t, end, duration, &Vector3::y, false); }
Tween LocalMoveZ(Transform& t, float end, float duration) { return AxisMove(t, end, duration, &Vector3::z, false); }

Tween Move(Transform& t, Vector3 end, float duration) {
  Transform* p = &t;
  return detail::MakeOn<Vector3>(
      t, [p] { return p->position(); }, [p](Vector3 v) { p->SetPosition(v); }, end, duration);
}
Tween MoveX(Transform& t, float end, float duration) { return AxisMove(t, end, duration, &Vector3::x, true); }
Tween MoveY(Transform& t, float end, float duration) { return AxisMove(t, end, duration, &Vector3::y, true); }
Tween MoveZ(Transform& t, float end, float duration) { return AxisMove(t, end, duration, &Vector3::z, true); }

Tween LocalRotate(Transform& t, Vector3 euler, float duration, RotateMode mode) {
  Transform* p = &t;
  // Only the start is changed, so the tween still ends on the very angles asked for. In Fast mode,
  // 350 to 10 is a turn of 20, so the start becomes -10 and the tween runs from -10 to 10.
  auto prepare = [mode](Vector3& start, Vector3& end, bool relative) {
    if (relative) return;  // added as given, whole turns included
    // A start reading -90 becomes 270, so a tween to 720 covers 450 degrees.
    if (mode == RotateMode::FastBeyond360) {
      // From the rotation as it reads (0..360) straight to the angles given.
      start = {detail::Normalized(start.x), detail::Normalized(start.y), detail::Normalized(start.z)};
      return;
    }
    // The short way on each axis, landing on the angles given.
    start = {end.x - detail::ShortTurn(start.x, end.x), end.y - detail::ShortTurn(start.y, end.y),
             end.z - detail::ShortTurn(start.z, end.z)};
  };
  return detail::MakeOn<Vector3>(
      t, [p] { return p->localEulerAngles(); }, [p](Vector3 v) { p->SetLocalEulerAngles(v); }, euler, duration,
      prepare);
}

Tween Scale(Transform& t, Vector3 end, float duration) {
  Transform* p = &t;
  return detail::MakeOn<Vector3>(
      t, [p] { return p->localScale(); }, [p](Vector3 v) { p->SetLocalScale(v); }, end, duration);
}
Tween Scale(Transform& t, float end, float duration) { return Scale(t, Vector3{end, end, end}, duration); }

Tween Path(Transform& t, std::vector<Vector3> points, float duration, int resolution) {
  return detail::MakePath(t, std::move(points), duration, resolution, true);
}
Tween LocalPath(Transform& t, std::vector<Vector3> points, float duration, int resolution) {
  return detail::MakePath(t, std::move(points), duration, resolution, false);
}

Tween DelayedCall(float seconds, std::function<void()> fn) {
  // A negative delay counts as 0.
  auto core = detail::MakeCore<detail::IntervalCore>(seconds > 0 ? seconds : 0);
  // Set before registering, so the callback is there however soon the interval ends.
  core->onComplete = std::move(fn);
  return detail::Register(std::move(core));
}

}  // namespace tween
