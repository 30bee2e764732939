#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/BlockPool.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "tween/Ease.h"

namespace engine {
class Transform;
}

namespace tween {

/// How a tween with several loops goes round: from the start again, back and forth
/// (each leg counts as a loop, so 2 loops is out and back), or on from where the last loop ended.
enum class LoopType { Restart, Yoyo, Incremental };

class Tween;
class Sequence;

namespace detail {

/// The state a tween shares with its handles. Kinds override Begin and Render.
class Core : public std::enable_shared_from_this<Core> {
 public:
  Core();
  virtual ~Core() = default;
  Core(const Core&) = delete;
  Core& operator=(const Core&) = delete;

  // ---- settings ----
  double duration = 0;  ///< one loop, in seconds; the speed while a speed-based tween has not begun
  double delay = 0;
  int loops = 1;  ///< -1 without end
  LoopType loopType = LoopType::Restart;
  EaseFn ease;
  bool speedBased = false;
  bool relative = false;
  bool unscaled = false;
  std::string id;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  /// The object kill-by-target finds it under; its destruction ends the tween silently.
  void SetTarget(const engine::Object* target);
  const engine::Object* target() const { return target_; }
  /// The object the tween writes to; its destruction ends the tween silently.
  void SetGuard(const engine::Object* guard);

  /// Settings that shape the timeline may change only before the tween begins or joins a sequence.
  bool CanRetime(std::string_view what) const;

  // ---- state ----
  bool alive() const { return alive_; }
  bool active() const { return alive_ && !TargetGone(); }
  bool playing = true;
  bool begun = false;      ///< start values taken (first update after the delay)
  bool nested = false;     ///< owned by a sequence, which drives it
  bool completed = false;  ///< reached its end (members stay alive for the sequence's loops)
  double position = 0;     ///< time after the delay, through all loops
  double delayElapsed = 0;
  int loop = 0;            ///< the loop being played

  /// Seconds after the delay to the end (all loops); infinity without end.
  double TotalDuration() const;
  /// True when this tween or one of its members had an object that has been destroyed.
  virtual bool TargetGone() const;

  // ---- control ----
  void Advance(double dt);
  void Complete();
  void Kill(bool complete);
  void Restart();
  /// Ends without a callback and without touching any object.
  void EndSilently();

  // ---- driven by a sequence ----
  /// Plays a member up to this time since its place in the sequence (its delay included).
  void PlaceAt(double local, bool callbacks);
  /// Shows a member at this time since its place, silently, in either direction.
  void Seek(double local);
  /// Back to the start of the first loop; values too when `render`.
  virtual void Rewind(bool render);

 protected:
  /// Takes the start values; resolves a speed-based duration (see ResolveSpeed).
  virtual void Begin() {}
  /// Shows the tween at `loopTime` seconds into loop `loopIndex`.
  virtual void Render(double loopTime, int loopIndex, bool callbacks) = 0;
  /// A new loop begins (sequences replay their members).
  virtual void OnLoopStart(int /*loopIndex*/) {}
  virtual void OnEnd(bool /*callbacks*/) {}

  /// The eased share of the loop, running backwards on the return legs of a yoyo.
  float Eased(double loopTime, int loopIndex) const;
  /// Loops already added on top of the start values (incremental loops only).
  int Increment(int loopIndex) const { return loopType == LoopType::Incremental ? loopIndex : 0; }
  /// Turns the speed in `duration` into seconds for this distance.
  void ResolveSpeed(double distance);

  uint32_t generation() const { return generation_; }
  bool Changed(uint32_t gen) const { return gen != generation_ || !alive_; }

 private:
  void MoveTo(double to, bool callbacks);
  void Finish(bool callbacks, uint32_t gen);
  void End(bool callbacks);
  int EffectiveLoops() const;

  std::shared_ptr<engine::Lifeline> targetLife_, guardLife_;
  const engine::Object* target_ = nullptr;
  bool alive_ = true;
  uint32_t generation_ = 0;
};

/// A new core in the block pool, so a scene's tweens lie together and are stepped in one sweep.
template <class T, class... Args>
std::shared_ptr<T> MakeCore(Args&&... args) {
  return std::allocate_shared<T>(engine::BlockPool::Allocator<T>{}, std::forward<Args>(args)...);
}

/// Hands a new core to the current world's tweens and returns its handle.
Tween Register(std::shared_ptr<Core> core);

}  // namespace detail

/// What every handle offers. An empty handle does nothing and reads as inactive.
class HandleBase {
 public:
  /// Not yet ended: neither completed, nor killed, nor left by a destroyed target.
  bool IsActive() const { return core_ && core_->active(); }
  /// Active and not paused (also while waiting out its delay).
  bool IsPlaying() const { return IsActive() && core_->playing; }
  bool IsComplete() const { return core_ && core_->completed; }
  /// Stops where it stands; with `complete`, jumps to the end and runs the completion callback first.
  void Kill(bool complete = false) const;
  /// Jumps to the end and runs the completion callback. An endless tween ends after its current loop.
  void Complete() const;
  void Pause() const;
  void Play() const;
  /// Back to the start (the delay included) and playing; start values stay as first taken.
  void Restart() const;
  /// Seconds after the delay: one loop, or all of them (infinity without end).
  /// A speed-based tween knows its length only once it has begun; 0 before.
  float Duration(bool includeLoops = true) const;
  float Elapsed(bool includeLoops = true) const;
  int CompletedLoops() const;
  /// The completion callback as it stands, so a caller can read and replace it.
  std::function<void()> GetOnComplete() const { return core_ ? core_->onComplete : nullptr; }

  explicit operator bool() const { return core_ != nullptr; }
  bool operator==(const HandleBase& o) const { return core_ == o.core_; }
  const std::shared_ptr<detail::Core>& core() const { return core_; }

 protected:
  HandleBase() = default;
  explicit HandleBase(std::shared_ptr<detail::Core> c) : core_(std::move(c)) {}
  std::shared_ptr<detail::Core> core_;
};

/// The chainable settings, returning the handle's own type.
template <class Self>
class Fluent : public HandleBase {
 public:
  Self& SetEase(EaseFn e) {
    if (core_) core_->ease = std::move(e);
    return self();
  }
  Self& SetDelay(float seconds) {
    if (core_ && core_->CanRetime("delay")) core_->delay = seconds > 0 ? seconds : 0;
    return self();
  }
  /// `n` loops (-1 without end; 0 counts as 1).
  Self& SetLoops(int n, LoopType type = LoopType::Restart) {
    if (core_ && core_->CanRetime("loops")) {
      core_->loops = n < 0 ? -1 : (n == 0 ? 1 : n);
      core_->loopType = type;
    }
    return self();
  }
  /// Reads the duration as a speed in units per second.
  Self& SetSpeedBased(bool on = true) {
    if (core_ && core_->CanRetime("speed-based")) core_->speedBased = on;
    return self();
  }
  /// Reads the end value as an offset from the start value.
  Self& SetRelative(bool on = true) {
    if (core_ && core_->CanRetime("relative")) core_->relative = on;
    return self();
  }
  /// With `unscaledTime`, runs on real time, unaffected by the time scale.
  Self& SetUpdate(bool unscaledTime) {
    if (core_) core_->unscaled = unscaledTime;
    return self();
  }
  /// On the first update after the delay, once the start values are taken.
  Self& OnStart(std::function<void()> fn) { return Set(&detail::Core::onStart, std::move(fn)); }
  /// After every update that moved it.
  Self& OnUpdate(std::function<void()> fn) { return Set(&detail::Core::onUpdate, std::move(fn)); }
  /// At the end of every loop.
  Self& OnStepComplete(std::function<void()> fn) { return Set(&detail::Core::onStepComplete, std::move(fn)); }
  /// When it reaches its end (never on a plain kill).
  Self& OnComplete(std::function<void()> fn) { return Set(&detail::Core::onComplete, std::move(fn)); }
  /// When it ends, killed or completed (not when its target was destroyed).
  Self& OnKill(std::function<void()> fn) { return Set(&detail::Core::onKill, std::move(fn)); }
  Self& SetTarget(const engine::Object* target) {
    if (core_) core_->SetTarget(target);
    return self();
  }
  Self& SetTarget(const engine::Object& target) { return SetTarget(&target); }
  Self& SetId(std::string id) {
    if (core_) core_->id = std::move(id);
    return self();
  }

 protected:
  using HandleBase::HandleBase;

 private:
  Self& self() { return static_cast<Self&>(*this); }
  Self& Set(std::function<void()> detail::Core::*slot, std::function<void()> fn) {
    if (core_) (*core_).*slot = std::move(fn);
    return self();
  }
};

/// A shared handle to one tween (or a sequence seen as a tween).
class Tween : public Fluent<Tween> {
 public:
  Tween() = default;
  Tween(const Sequence& s);  // NOLINT: a sequence is a tween
  explicit Tween(std::shared_ptr<detail::Core> c) : Fluent(std::move(c)) {}
};

/// A timeline of tweens, intervals and callbacks that plays as one tween.
/// Members are added before it begins; it then owns and drives them.
class Sequence : public Fluent<Sequence> {
 public:
  Sequence() = default;
  /// A new, empty sequence in the current world.
  static Sequence Create();

  /// After everything added so far.
  Sequence& Append(const Tween& t);
  /// At the same time as the last appended or joined member.
  Sequence& Join(const Tween& t);
  /// At `at` seconds from the sequence's start.
  Sequence& Insert(float at, const Tween& t);
  Sequence& AppendInterval(float seconds);
  /// Moves everything later by `seconds`.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);

 private:
  friend class Tween;
  explicit Sequence(std::shared_ptr<detail::Core> c) : Fluent(std::move(c)) {}
};

inline Tween::Tween(const Sequence& s) : Fluent(s.core()) {}

/// Every tween of one world, advanced at the tween step of each frame on scaled time
/// (unscaled for those that ask). Tweens made during the step begin on the next one.
class Tweens : public engine::WorldModule {
 public:
  explicit Tweens(engine::World& world);
  ~Tweens() override;

  void Add(std::shared_ptr<detail::Core> core);
  void Step(double scaledDt, double unscaledDt);

  /// Ends the tweens of that target (not members of sequences); returns how many.
  int Kill(const engine::Object* target, bool complete);
  int KillById(std::string_view id, bool complete);
  int KillAll(bool complete);
  bool IsTweening(const engine::Object* target) const;
  /// Tweens running or waiting (sequence members not counted).
  size_t ActiveCount() const;

 private:
  template <class Pred>
  int KillWhere(Pred pred, bool complete);

  std::vector<std::shared_ptr<detail::Core>> list_;
};

/// Kills every tween whose target is that object (a transform stands for its game object).
int Kill(const engine::Object& target, bool complete = false);
int Kill(const engine::Transform& target, bool complete = false);
int KillById(std::string_view id, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(const engine::Object& target);
bool IsTweening(const engine::Transform& target);

}  // namespace tween

#include "tween/Shortcuts.h"
