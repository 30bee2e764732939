/*
 * Runs the way to a store rating: the parental gate, then the connection check, then the in-app
 * review or the store page. Reaching the last step clears a stored flag, which IsVotingAvailibale
 * reads. It also creates pushes that carry a rate marker and recognizes that marker in the last
 * notification.
 */
#include "services/RateController.h"

#include <algorithm>
#include <cctype>

#include "core/IInternetConnection.h"
#include "core/ServicesIds.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "services/IParentalControl.h"
#include "services/ParentalControlSettings.h"
#include "services/PushController.h"

namespace services {
namespace {
bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
  // Sizes are compared first because std::equal reads as many characters from b as a has. The
  // unsigned char parameters keep negative values away from tolower, where they are undefined.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}
}  // namespace

void RateController::Inject(di::Container& c) {
  _internetConnection = c.TryResolve<core::IInternetConnection>();
  _parentalControl = c.TryResolve<IParentalControl>();
  _pushController = c.TryResolve<PushController>();
}

void RateController::Initialize() {
  // Later calls keep the existing object, so methods that need the flag can call this first.
  if (!_isVotingAvailibale) _isVotingAvailibale = std::make_unique<core::SerializedPrefsBool>(RateAvailablePrefs, true);
}

bool RateController::IsVotingAvailibale() {
  Initialize();
  return _isVotingAvailibale->Value();
}

// The first callback runs once the gate is passed, even if the connection check then fails; the
// second runs just before the transition. With no gate bound, neither runs.
void RateController::RateNow(std::function<void()> parentalControlCallback,
                             std::function<void()> internetSuccessCallback) {
  if (!_parentalControl) return;
  _parentalControl->ControlTransition(
      [this, parentalControlCallback, internetSuccessCallback] {
        if (parentalControlCallback) parentalControlCallback();
        if (!_internetConnection) return;
        _internetConnection->CheckConnection(
            [this, internetSuccessCallback] {
              if (internetSuccessCallback) internetSuccessCallback();
              Transition();
            },
            {}, core::LostInternetMessage::transition);
      },
      ParentalControlSettings::AppParentalControlShowMode);
}

void RateController::OpenStorePage() { engine::Application::OpenURL(core::ServicesIds::VotingURL()); }

void RateController::Transition() {
  Initialize();
  // Cleared before the review or page opens, so the flag does not depend on what the player does
  // there.
  _isVotingAvailibale->Value(false);
  if (!*GoogleInappReviewActive) {
    OpenStorePage();
    return;
  }
  StartRoutine(_googleInappReview.StartReview([this] { OpenStorePage(); }));
}

bool RateController::GetOpenedWithRateByPush() {
  return _pushController && EqualsIgnoreCase(_pushController->LastNotificationData(), RateByPushData);
}

void RateController::CreateRatePush(const std::string& title, const std::string& body,
                                    engine::Time::Clock::time_point time) {
  if (_pushController) _pushController->CreateLocalPush(title, body, time, RateByPushData);
}

}  // namespace services
