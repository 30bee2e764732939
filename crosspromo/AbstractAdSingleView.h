#pragma once
#include <any>
#include <vector>

#include "crosspromo/AbstractAdView.h"

namespace plexa {

class CrosspromoAdsViewController;

/// A view that really shows something: shown exactly while its object is active.
class AbstractAdSingleView : public AbstractAdView {
 public:
  using Args = std::vector<std::any>;

  void Inject(di::Container& c) override;
  bool IsShowed() const override;
  void Hide() override;
  /// Hides, unless a view closes otherwise.
  virtual void BackButtonAction() { Hide(); }
  /// Activates the view, refreshes the input block, disables the back key.
  virtual void Show(const Args& args);
  virtual void Click() = 0;
  /// The back key, once the view enables it.
  void BackButtonClick() {
    if (_backButtonEnabled) BackButtonAction();
  }
  bool BackButtonEnabled() const { return _backButtonEnabled; }

 protected:
  CrosspromoAdsViewController* _adsViewController = nullptr;
  bool _backButtonEnabled = false;
};

}  // namespace plexa
