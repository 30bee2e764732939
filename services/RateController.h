#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/IRateController.h"
#include "core/SerializedPrefsBool.h"
#include "di/Lifecycle.h"
#include "engine/Component.h"
#include "engine/RunLocal.h"
#include "engine/Time.h"
#include "services/GoogleInappReview.h"

namespace core {
class IInternetConnection;
}

namespace services {

class IParentalControl;
class PushController;

/// The gated road to the app's store page (or the store's in-app review where it is on).
class RateController : public engine::Behaviour, public core::IRateController, public di::IInitializable {
 public:
  using Interfaces = di::Interfaces<core::IRateController, di::IInitializable>;
  static constexpr const char* RateAvailablePrefs = "Common.Rate.Available";
  static constexpr const char* RateByPushData = "RateByPush";
  /// Whether the in-app review is tried before the store page; set by the installer.
  static inline engine::RunLocal<bool> GoogleInappReviewActive{false};

  void Inject(di::Container& c) override;
  void Initialize() override;

  /// Parental gate, then the internet check, then the store. Callbacks may be empty.
  virtual void RateNow(std::function<void()> parentalControlCallback = {},
                       std::function<void()> internetSuccessCallback = {});
  bool GetOpenedWithRateByPush() override;
  void CreateRatePush(const std::string& title, const std::string& body, engine::Time::Clock::time_point time);

  bool IsVotingAvailibale();

 protected:
  virtual void Transition();

 private:
  void OpenStorePage();

  core::IInternetConnection* _internetConnection = nullptr;
  IParentalControl* _parentalControl = nullptr;
  PushController* _pushController = nullptr;
  std::unique_ptr<core::SerializedPrefsBool> _isVotingAvailibale;
  GoogleInappReview _googleInappReview;
};

}  // namespace services
