#pragma once
#include <functional>
#include <string>

#include "ads/AdType.h"
#include "engine/Event.h"

namespace ads {
class AdvertismentController;
}
namespace core {
class IInternetConnection;
}

namespace delivery {

/// The rewarded-ad road of a tablet button: a tap asks for an ad under the button's own
/// tag; the choice starts only once the facade reported a reward with that tag (case
/// ignored) and then a rewarded ad closed.
class RewardedChoice {
 public:
  /// "RewardForCharacter.{0}" with the client's or deliverer's id name.
  static std::string Tag(const std::string& idName) { return "RewardForCharacter." + idName; }

  /// Listens to the facade's reward and close reports while the button is enabled.
  void Listen(ads::AdvertismentController* ads, std::string tag, std::function<void()> onGranted);
  void StopListening();

  void OnRewardRecieved(const std::string& placementID, const std::string& rewardTag);
  void OnAdsClosed(const std::string& placementID, ads::AdType adType);

  /// Online and an ad loaded: shows it; offline, the lost-internet message shows.
  void Ask(core::IInternetConnection* internet);

 private:
  ads::AdvertismentController* _ads = nullptr;
  std::string _tag;
  std::function<void()> _onGranted;
  bool _rewardRecieved = false;
  engine::Connections _listening;
};

}  // namespace delivery
