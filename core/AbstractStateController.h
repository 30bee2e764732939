#pragma once
#include <memory>

#include "core/BaseSceneBehaviour.h"
#include "core/FiniteStateMachine.h"

namespace core {

/// A scene component that drives a state machine it owns; T is the subclass.
template <class T, class U>
class AbstractStateController : public BaseSceneBehaviour {
 public:
  void Init() {
    _stateMachine = std::make_unique<FiniteStateMachine<T, U>>(static_cast<T*>(this));
    OnInit();
  }

  void ChangeState(U state) {
    if (IsValidTransition(state)) OnChangeState(state);
  }

  U GetCurrentState() const { return _stateMachine ? _stateMachine->GetCurrentState() : U{}; }

 protected:
  virtual void OnInit() = 0;
  virtual bool IsValidTransition(U state) = 0;
  virtual void OnChangeState(U state) { _stateMachine->ChangeState(state); }

  std::unique_ptr<FiniteStateMachine<T, U>> _stateMachine;
};

}  // namespace core
