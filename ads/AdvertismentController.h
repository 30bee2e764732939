#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ads/AdType.h"
#include "ads/IAdBehavior.h"
#include "ads/IAskForConsent.h"
#include "core/COPPA.h"
#include "core/IContentService.h"
#include "core/IDebugService.h"
#include "di/Container.h"
#include "di/Lifecycle.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace ads {

/// The one door game code uses to ads. It asks the bound provider what is ready, shows with a
/// tag, and re-raises every provider report on the main thread, one log line each, so game,
/// analytics and sound listeners never run on an ad network's thread.
class AdvertismentController : public engine::Behaviour, public di::IInitializable, public di::IDisposable {
 public:
  using Interfaces = di::Interfaces<di::IInitializable, di::IDisposable>;

  AdvertismentController();
  ~AdvertismentController() override;

  void Inject(di::Container& c) override;
  /// Subscribes to the provider's reports, then starts.
  void Initialize() override;
  /// Drops the provider subscriptions; reports already queued are still delivered.
  void Dispose() override;

  /// Starts the provider and reports "Master" as initialised at once.
  void Init();
  bool IsInitialized() const { return isInitialized_; }

  /// Banners are always available (the banner rotation decides); other kinds ask the provider.
  bool IsAvailable(AdType adType) const;
  /// Shows only while the content service allows ads.
  void Show(AdType adType, const std::string& tag);
  /// Shows whatever the content service says; banners are refused (they belong to the rotation).
  void ShowForced(AdType adType, const std::string& tag);
  /// Shows adType1, or adType2 when adType1 is not ready or fails to show.
  void Show(AdType adType1, AdType adType2, const std::string& tag);

  // The provider's reports, raised on the main thread.
  engine::Sink<const std::string&> OnAdvertismentInit() { return engine::Sink<const std::string&>(onAdvertismentInit_); }
  engine::Sink<const std::string&, AdType> OnLoaded() { return engine::Sink<const std::string&, AdType>(onLoaded_); }
  /// Listeners get the id and type; the network's error text goes only to the log line.
  engine::Sink<const std::string&, AdType> OnFailedLoad() { return engine::Sink<const std::string&, AdType>(onFailedLoad_); }
  engine::Sink<const std::string&, AdType> OnClosed() { return engine::Sink<const std::string&, AdType>(onClosed_); }
  engine::Sink<const std::string&, AdType> OnFinished() { return engine::Sink<const std::string&, AdType>(onFinished_); }
  engine::Sink<const std::string&, AdType, const std::string&> OnShowed() {
    return engine::Sink<const std::string&, AdType, const std::string&>(onShowed_);
  }
  engine::Sink<const std::string&, AdType> OnFailedShowed() { return engine::Sink<const std::string&, AdType>(onFailedShowed_); }
  engine::Sink<const std::string&, AdType> OnClicked() { return engine::Sink<const std::string&, AdType>(onClicked_); }
  engine::Sink<const std::string&, const std::string&> OnRewardRecieved() {
    return engine::Sink<const std::string&, const std::string&>(onRewardRecieved_);
  }

 private:
  // Queues work for the main thread that runs only while this facade still exists.
  static void RunOnMainThread(std::weak_ptr<AdvertismentController*> alive,
                              std::function<void(AdvertismentController&)> action);
  void SubscribeToProvider();
  void LogAds(const std::string& message) const;

  core::IDebugService* _debugService = nullptr;
  core::IContentService* _contentService = nullptr;
  IAdBehavior* _adBehavior = nullptr;  // optional: with none, only banners answer available
  IAskForConsent* _askForConsent = nullptr;
  core::COPPA* _coppa = nullptr;  // optional: only the start gate reads it

  /// The start gate waits for the age, then the consent answer. It belongs to a provider kind
  /// this system does not have, so it is off.
  static constexpr bool StartGateApplies = false;
  void StartAfterAge();
  engine::Connection gateConnection_;

  bool isInitialized_ = false;
  std::shared_ptr<AdvertismentController*> self_;  // posted work holds it weakly
  engine::Connections providerConnections_;

  engine::Event<const std::string&> onAdvertismentInit_;
  engine::Event<const std::string&, AdType> onLoaded_;
  engine::Event<const std::string&, AdType> onFailedLoad_;
  engine::Event<const std::string&, AdType> onClosed_;
  engine::Event<const std::string&, AdType> onFinished_;
  engine::Event<const std::string&, AdType, const std::string&> onShowed_;
  engine::Event<const std::string&, AdType> onFailedShowed_;
  engine::Event<const std::string&, AdType> onClicked_;
  engine::Event<const std::string&, const std::string&> onRewardRecieved_;
};

}  // namespace ads
