#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "ads/IAdBehavior.h"
#include "di/Container.h"
#include "di/Lifecycle.h"
#include "engine/Component.h"
#include "engine/SharedEvent.h"

namespace ads::mediation {

class MediationController;

/// The mediation's ad provider: routes the facade's asks to the ad-type holders and raises
/// what the adapters report, at once on the reporting thread. Shows and rewards carry the
/// tag of the last interstitial or rewarded show request.
class MediationAdBehavior : public engine::Behaviour, public IAdBehavior {
 public:
  using Interfaces = di::Interfaces<IAdBehavior>;

  void Inject(di::Container& c) override;

  engine::Connection OnAdvertismentInit(IdHandler h) override { return onAdvertismentInit_.Subscribe(std::move(h)); }
  engine::Connection OnLoaded(TypeHandler h) override { return onLoaded_.Subscribe(std::move(h)); }
  engine::Connection OnFailedLoad(ErrorHandler h) override { return onFailedLoad_.Subscribe(std::move(h)); }
  engine::Connection OnClosed(TypeHandler h) override { return onClosed_.Subscribe(std::move(h)); }
  engine::Connection OnFinished(TypeHandler h) override { return onFinished_.Subscribe(std::move(h)); }
  engine::Connection OnShowed(TagHandler h) override { return onShowed_.Subscribe(std::move(h)); }
  engine::Connection OnFailedShowed(TypeHandler h) override { return onFailedShowed_.Subscribe(std::move(h)); }
  engine::Connection OnClicked(TypeHandler h) override { return onClicked_.Subscribe(std::move(h)); }
  engine::Connection OnRewardRecieved(RewardHandler h) override { return onRewardRecieved_.Subscribe(std::move(h)); }

  /// Never set: the mediation starts itself and does not report it.
  bool Initiated() const override { return false; }
  void Init() override {}
  bool IsAvailable(AdType adType) override;
  void Show(AdType adType, const std::string& tag) override;
  void Hide(AdType adType) override;
  void SetBannerPause(bool status) override;

  // Relays from the adapters, on their threads.
  void Loaded(const std::string& id, AdType adType) { onLoaded_.Raise(id, adType); }
  void FailedLoad(const std::string& id, AdType adType, const std::string& error) { onFailedLoad_.Raise(id, adType, error); }
  void Closed(const std::string& id, AdType adType) { onClosed_.Raise(id, adType); }
  void Finished(const std::string& id, AdType adType) { onFinished_.Raise(id, adType); }
  void Showed(const std::string& id, AdType adType) { onShowed_.Raise(id, adType, AdTag()); }
  void FailedShowed(const std::string& id, AdType adType) { onFailedShowed_.Raise(id, adType); }
  void Clicked(const std::string& id, AdType adType) { onClicked_.Raise(id, adType); }
  /// Carries the stored tag, not the one the zone passes.
  void RewardRecieved(const std::string& id, const std::string&) { onRewardRecieved_.Raise(id, AdTag()); }

  std::string AdTag() const { return *_adTag.load(); }

 private:
  MediationController* _mediationController = nullptr;
  // Written by shows on the main thread, read by relays on network threads.
  std::atomic<std::shared_ptr<const std::string>> _adTag{std::make_shared<const std::string>()};

  engine::SharedEvent<const std::string&> onAdvertismentInit_;
  engine::SharedEvent<const std::string&, AdType> onLoaded_;
  engine::SharedEvent<const std::string&, AdType, const std::string&> onFailedLoad_;
  engine::SharedEvent<const std::string&, AdType> onClosed_;
  engine::SharedEvent<const std::string&, AdType> onFinished_;
  engine::SharedEvent<const std::string&, AdType, const std::string&> onShowed_;
  engine::SharedEvent<const std::string&, AdType> onFailedShowed_;
  engine::SharedEvent<const std::string&, AdType> onClicked_;
  engine::SharedEvent<const std::string&, const std::string&> onRewardRecieved_;
};

}  // namespace ads::mediation
