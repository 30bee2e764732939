#pragma once
#include "engine/Event.h"
#include "plexa/AdType.h"

namespace plexa {

/// A cross-promotion ad as the mediation's zones call it.
class ICrosspromoBaseAd {
 public:
  virtual ~ICrosspromoBaseAd() = default;
  virtual AdType GetAdType() const = 0;
  virtual bool IsLoaded() = 0;
  virtual void Show() = 0;
  /// The user tapped the ad and passed the gate; the store page was opened.
  virtual engine::Sink<> OnClick() = 0;
  virtual engine::Sink<> OnShow() = 0;
  virtual engine::Sink<> OnHide() = 0;
};

/// A banner ad also hides.
class ICrosspromoBanner : public ICrosspromoBaseAd {
 public:
  virtual void Hide() = 0;
};

}  // namespace plexa
