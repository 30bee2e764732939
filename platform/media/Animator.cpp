/*
 * Keeps parameters and a list of named states, and moves one current state through time. Setters
 * store a value and log it through Note. Triggers only take effect when Advance, called by
 * MediaSystem, finds a transition for them. Every state change goes through Enter, which copies
 * the state's name and length and restarts the clock. States are looked up by name, and the first
 * match wins.
 */
#include "media/Animator.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "media/MediaSystem.h"

namespace engine {

void Animator::AddState(State state) {
  state.length = std::max(0.0f, state.length);
  states_.push_back(std::move(state));
  // The first state becomes current without a logged call, as Note records only the setters and
  // Play.
  if (current_.empty()) Enter(states_.back(), 0);
}

void Animator::AddTriggerTransition(std::string trigger, std::string state) {
  triggerTransitions_[std::move(trigger)] = std::move(state);
}

void Animator::Note(const char* op, std::string_view name, float value) {
  calls_.push_back({Time::time(), op, std::string(name), value});
}

void Animator::SetBool(std::string_view name, bool value) {
  bools_[std::string(name)] = value;
  Note("bool", name, value ? 1.0f : 0.0f);
}
bool Animator::GetBool(std::string_view name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}
void Animator::SetInteger(std::string_view name, int value) {
  ints_[std::string(name)] = value;
  // Only the logged copy becomes a float; ints_ keeps the exact integer.
  Note("int", name, static_cast<float>(value));
}
int Animator::GetInteger(std::string_view name) const {
  auto it = ints_.find(name);
  return it == ints_.end() ? 0 : it->second;
}
void Animator::SetFloat(std::string_view name, float value) {
  floats_[std::string(name)] = value;
  Note("float", name, value);
}
float Animator::GetFloat(std::string_view name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}
void Animator::SetTrigger(std::string_view name) {
  triggers_[std::string(name)] = true;
  Note("trigger", name, 1);
}
void Animator::ResetTrigger(std::string_view name) {
  triggers_[std::string(name)] = false;
  Note("reset", name, 0);
}
bool Animator::IsTriggerSet(std::string_view name) const {
  auto it = triggers_.find(name);
  return it != triggers_.end() && it->second;
}

// Counts logged calls, not transitions: two sets before one step count as 2 but cause one
// transition.
int Animator::TriggerCount(std::string_view name) const {
  return static_cast<int>(
      std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.op == "trigger" && c.name == name; }));
}

const Animator::State* Animator::FindState(std::string_view name) const {
  for (const State& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  const State* s = FindState(state);
  if (!s) {
    Log::Warning("Animator on '" + gameObject().name + "' has no state '" + std::string(state) + "'");
    return;
  }
  Note("play", state, normalizedTime);
  Enter(*s, std::clamp(normalizedTime, 0.0f, 1.0f));
}

void Animator::Enter(const State& s, float normalizedTime) {
  current_ = s.name;
  length_ = s.length;
  elapsed_ = normalizedTime * s.length;
  ended_ = false;
}

float Animator::normalizedTime() const {
  if (current_.empty()) return 0;
  // A zero-length state counts as finished, which also avoids dividing by zero.
  if (length_ <= 0) return 1;
  return static_cast<float>(elapsed_ / length_);
}

void Animator::OnEnable() { MediaSystem::Get().Track(*this); }

void Animator::Advance(double seconds) {
  // Triggers are tried in name order. One with no transition, or with an unknown target state,
  // stays set.
  for (auto& [trigger, set] : triggers_) {
    if (!set) continue;
    auto to = triggerTransitions_.find(trigger);
    if (to == triggerTransitions_.end()) continue;
    if (const State* s = FindState(to->second)) {
      set = false;
      Enter(*s, 0);
      break;  // one transition per step, as a state machine takes one
    }
  }
  if (current_.empty()) return;
  const State* s = FindState(current_);
  // A negative speed holds the state still instead of running it backwards.
  elapsed_ += seconds * std::max(0.0f, speed);
  // The small tolerance lets summed steps that land just under the length count as the end. ended_
  // keeps a state that stays from raising again.
  if (s->loop || ended_ || normalizedTime() < 1.0f - 1e-6f) return;
  ended_ = true;
  // Copied because Enter overwrites current_. The next state starts at 0, so time past the end is
  // not carried over.
  std::string name = current_;
  if (const State* next = s->next.empty() ? nullptr : FindState(s->next)) Enter(*next, 0);
  // Raised after the move to the next state, so a Play call in a handler has the last word.
  stateEnded.Raise(name);
}

}  // namespace engine
