/*
 * Asks for three different digits in a given order and collects the picks one by one.
 * PrepareToControl draws the sequence and empties the picks; the third pick settles the answer.
 */
#include "services/NumericParentalControl.h"

#include "di/Container.h"
#include "engine/Random.h"
#include "ui/ILocalizationController.h"

namespace services {

void NumericParentalControl::Inject(di::Container& c) {
  AbstractParentalControl::Inject(c);
  _localizationController = c.TryResolve<ui::ILocalizationController>();
}

std::string NumericParentalControl::Question() const {
  if (_originalSequence.size() < 3) return "";
  std::string out;
  for (size_t i = 0; i < 3; ++i) {
    // Each digit is looked up as its own text, 4 as "Popup.ParentalControl.4"; without
    // localization the key itself is shown.
    const std::string key = "Popup.ParentalControl." + std::to_string(_originalSequence[i]);
    if (i) out += ", ";
    out += _localizationController ? _localizationController->GetText(key) : key;
  }
  return out;
}

void NumericParentalControl::PrepareToControl() {
  NewSequence();
  _userSequence.clear();
}

void NumericParentalControl::NewSequence() {
  // Drawn digits leave the pool, so none repeats: index 3 drawn twice gives 3, then 4.
  std::vector<int> left{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  _originalSequence.clear();
  for (int i = 0; i < 3; ++i) {
    const int at = engine::Random::Range(0, static_cast<int>(left.size()));
    _originalSequence.push_back(left[static_cast<size_t>(at)]);
    left.erase(left.begin() + at);
  }
}

void NumericParentalControl::PickNumber(int number) {
  _userSequence.push_back(number);
  // The first two picks give no result, even if one is already wrong.
  if (_userSequence.size() < 3) return;
  // Order counts: 2, 7, 5 fails against 7, 2, 5.
  if (_userSequence == _originalSequence) {
    Result(true);
    return;
  }
  // The new question and empty picks are in place before the failure is reported, so a listener
  // can read Question at once.
  NewSequence();
  _userSequence.clear();
  Result(false);
}

}  // namespace services
