#pragma once
#include <map>
#include <string>

#include "app/autoplay/AutoplayStrategy.h"

namespace app::autoplay {

/// A parental gate, the numeric popup or the math view: the player reads the question as
/// shown. A failing player answers wrongly once, then closes the gate; a passing one answers
/// right (the sum, or the digits named in the language's digit words).
class GateStrategy : public AutoplayStrategy {
 public:
  explicit GateStrategy(bool pass) : _pass(pass) {}
  bool Applies(const Screen& screen) const override;
  void Play(const Screen& screen, Finger& finger) override;
  void Leave(const Screen&, Finger&) override { _answered = 0; }

 private:
  void PlayMath(const Screen& screen, Finger& finger);
  void PlayNumeric(const Screen& screen, Finger& finger);
  /// The digit a word names in any language the app ships; -1 for none.
  int DigitOf(const std::string& word);

  bool _pass;
  // Taps given to the gate shown now.
  int _answered = 0;
  std::map<std::string, int> _digitWords;
};

}  // namespace app::autoplay
