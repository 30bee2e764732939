#pragma once
#include <stdexcept>

namespace core {

/// One state of a FiniteStateMachine<T, U>; T is the owner, U the state-id type.
template <class T, class U>
class FSMState {
 public:
  virtual ~FSMState() = default;

  /// Each state class gives its own id.
  virtual U StateID() const { throw std::logic_error("State ID not spicified in child class"); }
  virtual void Enter() {}
  virtual void Execute() {}
  virtual void Exit() {}

  void RegisterState(T* owner) { entity = owner; }

 protected:
  T* entity = nullptr;
};

}  // namespace core
