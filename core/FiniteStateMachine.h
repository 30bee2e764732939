#pragma once
#include <map>
#include <stdexcept>

#include "core/FSMState.h"

namespace core {

/// A plain state machine; its owner calls Awake and Update. States are owned by the caller.
template <class T, class U>
class FiniteStateMachine {
 public:
  explicit FiniteStateMachine(T* owner) : Owner(owner) {}

  void Awake() {
    CurrentState = nullptr;
    PreviousState = nullptr;
    GlobalState = nullptr;
  }

  void Update() {
    if (GlobalState) GlobalState->Execute();
    if (CurrentState) CurrentState->Execute();
  }

  void ChangeState(FSMState<T, U>* newState) {
    PreviousState = CurrentState;
    if (CurrentState) CurrentState->Exit();
    CurrentState = newState;
    if (CurrentState) CurrentState->Enter();
  }

  /// Throws std::out_of_range, leaving the state as it is, when no state has that id.
  void ChangeState(U stateID) {
    auto it = stateRef.find(stateID);
    if (it == stateRef.end()) throw std::out_of_range("There is no State assiciated with that definition");
    ChangeState(it->second);
  }

  void RevertToPreviousState() {
    if (PreviousState) ChangeState(PreviousState);
  }

  /// An id may be registered once; a second state under the same id is not added.
  FSMState<T, U>* RegisterState(FSMState<T, U>* state) {
    state->RegisterState(Owner);
    stateRef.emplace(state->StateID(), state);
    return state;
  }

  void UnregisterState(FSMState<T, U>* state) {
    auto it = stateRef.find(state->StateID());
    if (it != stateRef.end() && it->second == state) stateRef.erase(it);
    if (CurrentState == state) CurrentState = nullptr;
    if (PreviousState == state) PreviousState = nullptr;
  }

  /// The current state's id; the id type's default before the first change.
  U GetCurrentState() const { return CurrentState ? CurrentState->StateID() : U{}; }

  T* Owner;
  FSMState<T, U>* CurrentState = nullptr;
  FSMState<T, U>* PreviousState = nullptr;
  /// No operation sets it; subclasses or owners may.
  FSMState<T, U>* GlobalState = nullptr;
  std::map<U, FSMState<T, U>*> stateRef;
};

}  // namespace core
