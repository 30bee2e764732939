#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {

/// A state machine driven by parameters. Headless it holds parameter values, records every
/// call, and plays authored states for their lengths so code that waits on an animation
/// can see it end. States and trigger transitions come from content; parameters need no
/// declaration. States advance with scaled game time after the update hooks.
class Animator : public Behaviour {
 public:
  struct State {
    std::string name;
    float length = 1.0f;  ///< seconds at speed 1
    bool loop = false;
    std::string next;     ///< entered when a non-looping state ends; empty: stay
  };
  /// One recorded call: op is "bool", "int", "float", "trigger", "reset" or "play".
  struct Call {
    double time = 0;
    std::string op;
    std::string name;
    float value = 0;
  };

  /// Multiplies how fast states advance.
  float speed = 1.0f;

  /// Adds a state; the first one added is the default state, entered at once.
  void AddState(State state);
  /// A set trigger moves any state to `state` at the next animator step, consuming the trigger.
  void AddTriggerTransition(std::string trigger, std::string state);

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  /// Stays set until a transition consumes it or `ResetTrigger`.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;

  /// Enters the state at that normalized time (0..1). An unknown state logs a line and changes nothing.
  void Play(std::string_view state, float normalizedTime = 0.0f);
  /// Empty when no state has been added.
  const std::string& currentState() const { return current_; }
  bool IsInState(std::string_view state) const { return current_ == state; }
  /// Time in the current state over its length; keeps growing past 1 (whole loops for a looping state).
  float normalizedTime() const;
  /// Raised with the state's name when a non-looping state reaches its end (once per entry).
  Event<const std::string&> stateEnded;

  const std::vector<Call>& calls() const { return calls_; }
  /// How many times the trigger was set.
  int TriggerCount(std::string_view name) const;

  void OnEnable() override;

 private:
  friend class MediaSystem;
  void Advance(double seconds);
  void Enter(const State& s, float normalizedTime);
  const State* FindState(std::string_view name) const;
  void Note(const char* op, std::string_view name, float value);

  std::vector<State> states_;
  std::map<std::string, std::string, std::less<>> triggerTransitions_;
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, int, std::less<>> ints_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, bool, std::less<>> triggers_;
  std::vector<Call> calls_;
  std::string current_;
  double elapsed_ = 0;
  float length_ = 0;
  bool ended_ = false;
};

}  // namespace engine
