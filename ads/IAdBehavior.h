#pragma once
#include <functional>
#include <string>

#include "ads/AdType.h"
#include "engine/Event.h"

namespace ads {

/// One ad provider. Its reports may come from an ad network's thread; each report's first
/// argument is the ad behaviour id, "{network}<{zone}>" or the network name alone.
///
/// Each On... call adds a handler and returns its subscription; dropping the connection
/// removes it. A provider that reports off the main thread must keep its events safe to
/// raise there while handlers come and go on the main thread.
class IAdBehavior {
 public:
  using IdHandler = std::function<void(const std::string& adBehaviorId)>;
  using TypeHandler = std::function<void(const std::string& adBehaviorId, AdType adType)>;
  using ErrorHandler = std::function<void(const std::string& adBehaviorId, AdType adType, const std::string& error)>;
  using TagHandler = std::function<void(const std::string& adBehaviorId, AdType adType, const std::string& tag)>;
  using RewardHandler = std::function<void(const std::string& adBehaviorId, const std::string& tag)>;

  virtual ~IAdBehavior() = default;

  /// The provider has started.
  [[nodiscard]] virtual engine::Connection OnAdvertismentInit(IdHandler handler) = 0;
  /// A zone has loaded an ad.
  [[nodiscard]] virtual engine::Connection OnLoaded(TypeHandler handler) = 0;
  /// A zone failed to load; the error is the network's text.
  [[nodiscard]] virtual engine::Connection OnFailedLoad(ErrorHandler handler) = 0;
  /// A shown ad was closed.
  [[nodiscard]] virtual engine::Connection OnClosed(TypeHandler handler) = 0;
  /// A shown ad played to its end.
  [[nodiscard]] virtual engine::Connection OnFinished(TypeHandler handler) = 0;
  /// An ad started showing; the tag is the one stored at the last interstitial or rewarded show.
  [[nodiscard]] virtual engine::Connection OnShowed(TagHandler handler) = 0;
  [[nodiscard]] virtual engine::Connection OnFailedShowed(TypeHandler handler) = 0;
  /// The user tapped the ad.
  [[nodiscard]] virtual engine::Connection OnClicked(TypeHandler handler) = 0;
  /// A rewarded ad granted its reward.
  [[nodiscard]] virtual engine::Connection OnRewardRecieved(RewardHandler handler) = 0;

  /// The provider reports that it has started.
  virtual bool Initiated() const = 0;
  virtual void Init() = 0;
  /// An ad of this kind can be shown now.
  virtual bool IsAvailable(AdType adType) = 0;
  /// The tag travels back in OnShowed and OnRewardRecieved.
  virtual void Show(AdType adType, const std::string& tag) = 0;
  /// Hides a shown ad (banners).
  virtual void Hide(AdType adType) = 0;
  /// True hides the shown banner for a while; false shows it again.
  virtual void SetBannerPause(bool status) = 0;
};

}  // namespace ads
