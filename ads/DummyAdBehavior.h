/*
 * Fills the provider interface with inert answers, so code that needs a provider can run without
 * an ad network. Subscriptions go to real events, but no method raises them. Requests to show,
 * hide or pause return without effect.
 */
#pragma once
#include "ads/IAdBehavior.h"
#include "engine/Event.h"

namespace ads {

/// An ad provider that does nothing: nothing is ever available and no event is raised.
/// Nothing binds it in this system.
class DummyAdBehavior : public IAdBehavior {
 public:
  // Callers get a connection from a real event, so they can store and cut it as with a working
  // provider.
  engine::Connection OnAdvertismentInit(IdHandler h) override { return _onAdvertismentInit.Subscribe(std::move(h)); }
  engine::Connection OnLoaded(TypeHandler h) override { return _onLoaded.Subscribe(std::move(h)); }
  engine::Connection OnFailedLoad(ErrorHandler h) override { return _onFailedLoad.Subscribe(std::move(h)); }
  engine::Connection OnClosed(TypeHandler h) override { return _onClosed.Subscribe(std::move(h)); }
  engine::Connection OnFinished(TypeHandler h) override { return _onFinished.Subscribe(std::move(h)); }
  engine::Connection OnShowed(TagHandler h) override { return _onShowed.Subscribe(std::move(h)); }
  engine::Connection OnFailedShowed(TypeHandler h) override { return _onFailedShowed.Subscribe(std::move(h)); }
  engine::Connection OnClicked(TypeHandler h) override { return _onClicked.Subscribe(std::move(h)); }
  engine::Connection OnRewardRecieved(RewardHandler h) override { return _onRewardRecieved.Subscribe(std::move(h)); }

  // Stays false even after Init, which changes no state.
  bool Initiated() const override { return false; }
  void Init() override {}
  bool IsAvailable(AdType) override { return false; }
  // No report follows, so an AdShowingHandler started on this provider would keep waiting. The
  // controller's two-type Show tests IsAvailable first and so creates none.
  void Show(AdType, const std::string&) override {}
  void Hide(AdType) override {}
  void SetBannerPause(bool) override {}

 private:
  // Private and never raised here; they exist to hold the handlers.
  engine::Event<const std::string&> _onAdvertismentInit;
  engine::Event<const std::string&, AdType> _onLoaded;
  engine::Event<const std::string&, AdType, const std::string&> _onFailedLoad;
  engine::Event<const std::string&, AdType> _onClosed;
  engine::Event<const std::string&, AdType> _onFinished;
  engine::Event<const std::string&, AdType, const std::string&> _onShowed;
  engine::Event<const std::string&, AdType> _onFailedShowed;
  engine::Event<const std::string&, AdType> _onClicked;
  engine::Event<const std::string&, const std::string&> _onRewardRecieved;
};

}  // namespace ads
