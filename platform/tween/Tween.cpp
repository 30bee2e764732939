/*
 * Moves tweens forward once per frame and lets a sequence play several of them as one. Step hands
 * frame time to each top-level core through Advance, which uses up the delay and gives MoveTo a
 * total position; MoveTo walks loop by loop, rendering and running callbacks, until Finish and
 * End. A sequence is itself a core whose Render drives its members, by PlaceAt when playing
 * forward and by Seek when silent or running back. Since a callback may restart, complete or kill
 * the running tween, these steps compare a generation number taken earlier and stop once it
 * differs.
 */
#include "tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace tween {
namespace detail {
namespace {

// Frame times are floats summed in doubles; this keeps a loop that ends on a frame from slipping a frame.
constexpr double kEps = 1e-6;
constexpr double kInf = std::numeric_limits<double>::infinity();

// A missing lifeline counts as not dead, so a tween without a target or guard is never ended on
// that account.
bool Dead(const std::shared_ptr<engine::Lifeline>& life) { return life && !life->alive; }

// Runs a copy, so a callback may replace or clear itself.
void Call(const std::function<void()>& fn) {
  if (!fn) return;
  auto copy = fn;
  copy();
}

}  // namespace

Core::Core() : ease(DefaultEase()) {}

// Whether the target still exists is read from its lifeline; the raw pointer serves for comparing
// addresses and may outlast the object.
void Core::SetTarget(const engine::Object* target) {
  target_ = target;
  targetLife_ = target ? target->lifeline() : nullptr;
}

void Core::SetGuard(const engine::Object* guard) { guardLife_ = guard ? guard->lifeline() : nullptr; }

bool Core::CanRetime(std::string_view what) const {
  if (!begun && !nested) return true;
  engine::Log::Warning("tween: " + std::string(what) + " ignored on a tween that has begun or sits in a sequence");
  return false;
}

bool Core::TargetGone() const { return Dead(targetLife_) || Dead(guardLife_); }

int Core::EffectiveLoops() const {
  // An endless loop of no length would never let the frame end.
  if (loops < 0 && duration <= kEps) return 1;
  return loops;
}

double Core::TotalDuration() const {
  int n = EffectiveLoops();
  return n < 0 ? kInf : duration * n;
}

// Counts a zero-length loop as fully played instead of dividing by zero. An odd yoyo loop is
// mirrored before easing: a quarter of the way in gives 0.75, so the same curve is retraced.
float Core::Eased(double loopTime, int loopIndex) const {
  double f = duration > 0 ? loopTime / duration : 1.0;
  if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) f = 1.0 - f;
  return ease(static_cast<float>(std::clamp(f, 0.0, 1.0)));
}

// A distance of 10 at speed 4 becomes 2.5 seconds. Speed 0 or less gives length 0, which MoveTo
// finishes without waiting for another frame.
void Core::ResolveSpeed(double distance) {
  if (!speedBased) return;
  double speed = duration;
  if (speed <= 0) {
    engine::Log::Error("tween: a speed-based tween needs a speed above 0; it ends at once");
    duration = 0;
    return;
  }
  duration = distance / speed;
}

void Core::Advance(double dt) {
  if (!alive_ || !playing || nested || completed) return;
  if (delayElapsed < delay) {
    delayElapsed += dt;
    if (delayElapsed + kEps < delay) return;
    // What the delay did not use goes to the tween: with a delay of 0.5, 0.45 already waited and a
    // step of 0.1, it starts 0.05 in.
    dt = std::max(0.0, delayElapsed - delay);
    delayElapsed = delay;
  }
  MoveTo(position + dt, true);
}

// Closes each loop that the step passes, so a slow frame skips no onStepComplete. With three loops
// of 1 second, going from 0.8 to 2.3 renders the ends of loops 0 and 1, then 0.3 seconds into loop
// 2.
void Core::MoveTo(double to, bool callbacks) {
  // Whoever calls keeps the core alive through the callbacks: the world's list during the
  // step, a sequence for its members, Complete for a handle's call.
  const uint32_t gen = generation_;
  if (!begun) {
    begun = true;
    Begin();
    if (callbacks && onStart) {
      Call(onStart);
      if (Changed(gen)) return;
    }
  }
  // Read after Begin, which may turn a speed into a length and so decide whether an endless tween
  // has to count as one loop.
  const int n = EffectiveLoops();
  for (;;) {
    double loopEnd = (loop + 1) * duration;
    if (to + kEps < loopEnd) break;
    position = loopEnd;
    Render(duration, loop, callbacks);
    if (Changed(gen)) return;
    if (n >= 0 && loop + 1 >= n) {
      Finish(callbacks, gen);
      return;
    }
    if (callbacks && onStepComplete) {
      Call(onStepComplete);
      if (Changed(gen)) return;
    }
    ++loop;
    OnLoopStart(loop);
    if (Changed(gen)) return;
  }
  // The tolerance can close a loop slightly early: with loops of 1 second and a target time of
  // 0.9999995, position is already 1, and moving back would hand Render a negative loop time.
  position = std::max(position, to);
  Render(position - loop * duration, loop, callbacks);
  if (Changed(gen)) return;
  if (callbacks) Call(onUpdate);
}

// MoveTo returns right after this, so the last frame's onUpdate runs here, before onStepComplete
// and onComplete.
void Core::Finish(bool callbacks, uint32_t gen) {
  completed = true;
  if (callbacks) {
    for (auto* slot : {&onUpdate, &onStepComplete, &onComplete}) {
      if (*slot) {
        Call(*slot);
        if (Changed(gen)) return;
      }
    }
  }
  if (!nested) End(callbacks);  // members stay for the sequence's next loop
}

// The core is marked dead before OnEnd and onKill run, so a Kill or Complete called from inside
// them returns at once; `keep` covers them dropping its last owner.
void Core::End(bool callbacks) {
  if (!alive_) return;
  alive_ = false;
  ++generation_;
  auto keep = shared_from_this();
  OnEnd(callbacks);
  if (callbacks) Call(onKill);
}

void Core::EndSilently() { End(false); }

void Core::Complete() {
  if (!alive_ || nested || completed) return;
  if (TargetGone()) {
    EndSilently();
    return;
  }
  auto keep = shared_from_this();  // a callback may drop the last handle
  ++generation_;  // a running update of this tween stops where it is
  delayElapsed = delay;
  // Caps an endless tween at the loop in play: in loop 3, loops becomes 4. TotalDuration is then
  // finite; an infinite target time would keep MoveTo looping.
  if (EffectiveLoops() < 0) loops = loop + 1;
  MoveTo(TotalDuration(), true);
}

void Core::Kill(bool complete) {
  if (!alive_ || nested) return;
  if (TargetGone()) {
    EndSilently();
    return;
  }
  if (complete && !completed) {
    Complete();
    return;
  }
  End(true);
}

void Core::Restart() {
  if (!alive_ || nested) return;
  if (TargetGone()) {
    EndSilently();
    return;
  }
  // When called from one of this tween's own callbacks, this makes the MoveTo still on the stack
  // return instead of carrying on from the old position.
  ++generation_;
  Rewind(true);
  delayElapsed = 0;
  playing = true;
}

void Core::Rewind(bool render) {
  position = 0;
  loop = 0;
  completed = false;
  delayElapsed = 0;
  if (render && begun) Render(0, 0, false);
}

void Core::PlaceAt(double local, bool callbacks) {
  // A sequence calls this on each forward update for members whose time has come, finished ones
  // too; without this check MoveTo would run their final callbacks again.
  if (completed || !alive_) return;
  if (local + kEps < delay) {
    delayElapsed = std::max(0.0, local);
    return;
  }
  delayElapsed = delay;
  MoveTo(std::min(local - delay, TotalDuration()), callbacks);
}

void Core::Seek(double local) {
  if (!begun || !alive_) return;
  const double total = TotalDuration();
  position = std::clamp(local - delay, 0.0, total);
  // Worked out anew in both directions, so a finished member counts as unfinished once the
  // sequence runs back into it.
  completed = position + kEps >= total;
  const int n = std::max(1, EffectiveLoops());
  // The cap matters at the very end: three loops of 1 second at position 3 give index 3, held to
  // 2, which shows the end of the last loop rather than the start of a fourth.
  loop = duration > 0 ? std::min(static_cast<int>(position / duration), n - 1) : n - 1;
  Render(position - loop * duration, loop, false);
}

Tween Register(std::shared_ptr<Core> core) {
  engine::World::Current().Module<Tweens>().Add(core);
  return Tween(std::move(core));
}

// ---- sequences ----
namespace {

class SequenceCore final : public Core {
 public:
  SequenceCore() { ease = Ease::Linear; }

  struct Item {
    double at = 0;
    std::shared_ptr<Core> tween;  // or a callback
    std::function<void()> callback;
    bool fired = false;
  };

  bool CanAdd() const {
    if (!begun && !nested) return true;
    engine::Log::Error("tween: a sequence takes members only before it begins");
    return false;
  }

  void Add(double at, const std::shared_ptr<Core>& t) {
    if (!CanAdd()) return;
    if (!t || !t->alive()) {
      engine::Log::Error("tween: an empty or ended tween cannot join a sequence");
      return;
    }
    if (t.get() == this || t->nested || t->begun) {
      engine::Log::Error("tween: a tween that has begun or sits in a sequence cannot join another");
      return;
    }
    if (t->loops < 0) {
      engine::Log::Error("tween: a sequence member cannot loop without end; it plays once");
      t->loops = 1;
    }
    if (t->speedBased) {
      engine::Log::Error("tween: a sequence member cannot be speed-based; its speed is read as seconds");
      t->speedBased = false;
    }
    // From here Advance, Kill, Complete and Restart ignore the tween, and Step drops it from the
    // world's list, so only the sequence moves it.
    t->nested = true;
    // A member at 2 with delay 0.5 and two loops of 1 second ends at 4.5. The next Append starts
    // there, while a Join starts at 2.
    double end = at + t->delay + t->TotalDuration();
    Insert(Item{at, t, nullptr, false});
    lastAt_ = at;
    duration = std::max(duration, end);
  }

  // Leaves lastAt_ alone, so a Join after a callback still starts with the tween added last.
  void AddCallback(double at, std::function<void()> fn) {
    if (!CanAdd()) return;
    Insert(Item{at, nullptr, std::move(fn), false});
    duration = std::max(duration, at);
  }

  void Append(const std::shared_ptr<Core>& t) { Add(duration, t); }
  void Join(const std::shared_ptr<Core>& t) { Add(lastAt_, t); }
  void AppendInterval(double s) {
    if (CanAdd()) duration += std::max(0.0, s);
  }
  void PrependInterval(double s) {
    if (!CanAdd()) return;
    s = std::max(0.0, s);
    for (auto& it : items_) it.at += s;
    lastAt_ += s;
    duration += s;
  }

  // One destroyed object among the members ends the whole sequence; the virtual call carries the
  // question into nested sequences.
  bool TargetGone() const override {
    if (Core::TargetGone()) return true;
    return std::any_of(items_.begin(), items_.end(), [](const Item& i) { return i.tween && i.tween->TargetGone(); });
  }

  void Rewind(bool render) override {
    Core::Rewind(false);
    Replay(render);
  }

 protected:
  void Render(double t, int loopIndex, bool callbacks) override {
    const bool back = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    // On a return leg of a 5-second sequence, t = 2 gives q = 3, so a member placed at 2 is shown
    // 1 second in.
    const double q = back ? duration - t : t;
    if (!callbacks || back) {
      // Silent: show the members as they stand at q, later ones first so earlier ones win.
      for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->tween) it->tween->Seek(q - it->at);
      return;
    }
    const uint32_t gen = generation();
    for (auto& it : items_) {
      // Relies on the items being sorted by time; Insert keeps them so.
      if (it.at > q + 1e-6) break;
      if (it.tween) {
        it.tween->PlaceAt(q - it.at, true);
      } else if (!it.fired) {
        // Set before the call, so a callback that throws is not run again on the next frame.
        it.fired = true;
        Call(it.callback);
      }
      if (Changed(gen)) return;
    }
  }

  void OnLoopStart(int loopIndex) override {
    if (loopType == LoopType::Yoyo) {
      // Only flags and clocks need resetting, as the return leg has already shown the start.
      // Before an odd loop nothing is reset, because Seek runs the members back from where they
      // ended.
      if (loopIndex % 2 == 0) Replay(false);  // back at the start after a return leg
      return;
    }
    Replay(true);
  }

  void OnEnd(bool callbacks) override {
    for (auto& it : items_) {
      if (!it.tween) continue;
      it.tween->nested = false;  // lets it end like a tween of its own
      if (callbacks)
        it.tween->Kill(false);
      else
        it.tween->EndSilently();
    }
  }

 private:
  void Insert(Item item) {
    // upper_bound places an item after those with an equal time, which keeps members of the same
    // moment in order of addition.
    auto pos = std::upper_bound(items_.begin(), items_.end(), item.at,
                                [](double at, const Item& i) { return at < i.at; });
    items_.insert(pos, std::move(item));
  }

  // Members play again from their start; their start values stay as first taken.
  void Replay(bool render) {
    for (auto& it : items_) it.fired = false;
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
      if (it->tween) it->tween->Rewind(render);
  }

  std::vector<Item> items_;  // by time, then by order of addition
  double lastAt_ = 0;
};

// Gives null for an empty handle, so the Sequence methods below do nothing on one.
SequenceCore* AsSequence(const std::shared_ptr<Core>& c) { return dynamic_cast<SequenceCore*>(c.get()); }

}  // namespace
}  // namespace detail

// ---- handles ----

void HandleBase::Kill(bool complete) const {
  if (core_) core_->Kill(complete);
}
void HandleBase::Complete() const {
  if (core_) core_->Complete();
}
void HandleBase::Pause() const {
  if (core_ && core_->alive()) core_->playing = false;
}
void HandleBase::Play() const {
  if (core_ && core_->alive()) core_->playing = true;
}
void HandleBase::Restart() const {
  if (core_) core_->Restart();
}
float HandleBase::Duration(bool includeLoops) const {
  if (!core_ || (core_->speedBased && !core_->begun)) return 0;
  return static_cast<float>(includeLoops ? core_->TotalDuration() : core_->duration);
}
float HandleBase::Elapsed(bool includeLoops) const {
  if (!core_) return 0;
  double e = includeLoops ? core_->position : core_->position - core_->loop * core_->duration;
  return static_cast<float>(e);
}
int HandleBase::CompletedLoops() const {
  if (!core_) return 0;
  // A zero-length endless tween plays once with loops still at -1; the max reports that as 1.
  return core_->completed ? std::max(1, core_->loops) : core_->loop;
}

Sequence Sequence::Create() {
  auto core = detail::MakeCore<detail::SequenceCore>();
  engine::World::Current().Module<Tweens>().Add(core);
  return Sequence(std::move(core));
}

Sequence& Sequence::Append(const Tween& t) {
  if (auto* s = detail::AsSequence(core_)) s->Append(t.core());
  return *this;
}
Sequence& Sequence::Join(const Tween& t) {
  if (auto* s = detail::AsSequence(core_)) s->Join(t.core());
  return *this;
}
Sequence& Sequence::Insert(float at, const Tween& t) {
  if (auto* s = detail::AsSequence(core_)) s->Add(std::max(0.0f, at), t.core());
  return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
  if (auto* s = detail::AsSequence(core_)) s->AppendInterval(seconds);
  return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
  if (auto* s = detail::AsSequence(core_)) s->PrependInterval(seconds);
  return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (auto* s = detail::AsSequence(core_)) s->AddCallback(s->duration, std::move(fn));
  return *this;
}
Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  if (auto* s = detail::AsSequence(core_)) s->AddCallback(std::max(0.0f, at), std::move(fn));
  return *this;
}

// ---- the world's tweens ----

Tweens::Tweens(engine::World& world) {
  world.AddPhaseHook(engine::FramePhase::Tweens,
                     [this] { Step(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime()); });
}

Tweens::~Tweens() {
  for (auto& c : list_) c->EndSilently();
}

void Tweens::Add(std::shared_ptr<detail::Core> core) { list_.push_back(std::move(core)); }

void Tweens::Step(double scaledDt, double unscaledDt) {
  // Tweens added by callbacks during the step wait for the next one.
  // The list keeps every tween alive through the step (it only grows until the end), so
  // no handle is copied per tween.
  const size_t n = list_.size();
  bool ended = false;  // only then is the list compacted
  // Goes by index because a callback may add tweens and make the vector reallocate. The raw
  // pointer stays valid, as the cores themselves do not move.
  for (size_t i = 0; i < n; ++i) {
    detail::Core* c = list_[i].get();
    if (!c->alive() || c->nested) {
      ended = true;
      continue;
    }
    if (c->TargetGone()) {
      c->EndSilently();
      ended = true;
      continue;
    }
    try {
      c->Advance(c->unscaled ? unscaledDt : scaledDt);
    } catch (const std::exception& e) {
      // A failing callback must not stop the other tweens of the frame.
      engine::Log::Error(std::string("tween callback failed: ") + e.what());
    }
    ended = ended || !c->alive() || c->nested;
  }
  if (!ended) return;
  std::erase_if(list_, [](const std::shared_ptr<detail::Core>& c) {
    if (c->alive() && !c->nested) return false;
    // Ended: let go of what the callbacks hold. Members belong to their sequence now.
    if (!c->alive()) c->onStart = c->onUpdate = c->onStepComplete = c->onComplete = c->onKill = nullptr;
    return true;
  });
}

template <class Pred>
int Tweens::KillWhere(Pred pred, bool complete) {
  // Matches are collected first because Kill runs callbacks that may add to list_. The result
  // counts matches, even one that another's callback ended before its turn.
  std::vector<std::shared_ptr<detail::Core>> hit;
  for (const auto& c : list_)
    if (c->alive() && !c->nested && pred(*c)) hit.push_back(c);
  for (const auto& c : hit) c->Kill(complete);
  return static_cast<int>(hit.size());
}

int Tweens::Kill(const engine::Object* target, bool complete) {
  // Tweens without a target hold null too, so a null argument would otherwise match them all.
  if (!target) return 0;
  return KillWhere([target](const detail::Core& c) { return c.target() == target; }, complete);
}

int Tweens::KillById(std::string_view id, bool complete) {
  return KillWhere([id](const detail::Core& c) { return c.id == id; }, complete);
}

int Tweens::KillAll(bool complete) {
  return KillWhere([](const detail::Core&) { return true; }, complete);
}

bool Tweens::IsTweening(const engine::Object* target) const {
  return target && std::any_of(list_.begin(), list_.end(), [target](const std::shared_ptr<detail::Core>& c) {
           return c->active() && !c->nested && c->target() == target;
         });
}

size_t Tweens::ActiveCount() const {
  return static_cast<size_t>(std::count_if(list_.begin(), list_.end(), [](const std::shared_ptr<detail::Core>& c) {
    return c->active() && !c->nested;
  }));
}

namespace {
// The free functions below reach only the current world's tweens.
Tweens& Current() { return engine::World::Current().Module<Tweens>(); }
}  // namespace

int Kill(const engine::Object& target, bool complete) { return Current().Kill(&target, complete); }
int Kill(const engine::Transform& target, bool complete) { return Current().Kill(&target.gameObject(), complete); }
int KillById(std::string_view id, bool complete) { return Current().KillById(id, complete); }
int KillAll(bool complete) { return Current().KillAll(complete); }
bool IsTweening(const engine::Object& target) { return Current().IsTweening(&target); }
bool IsTweening(const engine::Transform& target) { return Current().IsTweening(&target.gameObject()); }

}  // namespace tween
