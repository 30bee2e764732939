/*
 * Hands a behaviour's enable switch, routines and delayed calls to the current world, with the
 * behaviour passed along as their owner; the only state changed here is the enabled flag.
 */
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

void Behaviour::SetEnabled(bool on) {
  if (on == enabled_) return;
  bool was = enabled_;
  // The flag changes before the world hears of it, so code run from that call already reads the
  // new value from enabled(); the old one travels as an argument.
  enabled_ = on;
  World::Current().OnEnabledChanged(*this, was);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

RoutineHandle Behaviour::StartRoutine(Routine routine) { return StartRoutine(std::string{}, std::move(routine)); }

RoutineHandle Behaviour::StartRoutine(std::string name, Routine routine) {
  return World::Current().StartRoutine(*this, std::move(name), std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) { World::Current().StopRoutine(handle); }
void Behaviour::StopRoutine(const std::string& name) { World::Current().StopRoutines(*this, &name); }
// A null name selects everything this behaviour owns; the invoke calls below use the same
// convention.
void Behaviour::StopAllRoutines() { World::Current().StopRoutines(*this, nullptr); }

void Behaviour::Invoke(std::string name, float delay, std::function<void()> action) {
  // Rate 0 marks a single call, so InvokeRepeating with rate 0 makes the same request.
  World::Current().AddInvoke(*this, std::move(name), delay, 0, std::move(action));
}

void Behaviour::InvokeRepeating(std::string name, float delay, float rate, std::function<void()> action) {
  World::Current().AddInvoke(*this, std::move(name), delay, rate, std::move(action));
}

void Behaviour::CancelInvoke(const std::string& name) { World::Current().CancelInvokes(*this, &name); }
void Behaviour::CancelInvoke() { World::Current().CancelInvokes(*this, nullptr); }
bool Behaviour::IsInvoking(const std::string& name) const { return World::Current().IsInvoking(*this, &name); }
bool Behaviour::IsInvoking() const { return World::Current().IsInvoking(*this, nullptr); }

}  // namespace engine
