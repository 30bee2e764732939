#pragma once
#include <string>
#include <vector>

#include "services/AbstractParentalControl.h"

namespace ui {
class ILocalizationController;
}

namespace services {

/// The numeric gate: tap three distinct digits named in words, in the order named.
class NumericParentalControl : public AbstractParentalControl {
 public:
  void Inject(di::Container& c);

  /// "{0}, {1}, {2}" of the digits' words; empty before the first preparation.
  std::string Question() const override;
  /// One tap; the third compares in order and raises the result.
  void PickNumber(int number);

 protected:
  void PrepareToControl() override;

 private:
  void NewSequence();

  ui::ILocalizationController* _localizationController = nullptr;
  std::vector<int> _originalSequence;
  std::vector<int> _userSequence;
};

}  // namespace services
