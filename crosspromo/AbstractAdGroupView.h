#pragma once
#include "crosspromo/AbstractAdSingleView.h"
#include "crosspromo/AbstractAdView.h"

namespace plexa {

/// A group of one kind of ad: shown while its current single view is.
class AbstractAdGroupView : public AbstractAdView {
 public:
  bool IsShowed() const override {
    const AbstractAdSingleView* v = CurrentSingleView();
    return v && v->IsShowed();
  }
  void Hide() override {
    if (AbstractAdSingleView* v = CurrentSingleView()) v->Hide();
  }
  virtual AbstractAdSingleView* CurrentSingleView() const = 0;
};

/// A full-screen group: the back key goes to its view once that view enables it.
class AbstractFullscreenAdGroupView : public AbstractAdGroupView {
 public:
  void BackButtonClick() {
    if (AbstractAdSingleView* v = CurrentSingleView()) v->BackButtonClick();
  }
};

}  // namespace plexa
