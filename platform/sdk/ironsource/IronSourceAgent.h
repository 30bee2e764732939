#pragma once
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace sdk::ironsource {

/// The IronSource stand-in in its demand-only mode: one ad per named instance at a time.
/// Loads made before its start are accepted. Answers come as IronSourceEvents on the
/// network's thread; shown ads play on the kit's ad screen.
class IronSourceAgent {
 public:
  void validateIntegration();
  void initISDemandOnly(const std::string& appKey, const std::vector<std::string>& adUnits);
  void onApplicationPause(bool paused);

  void loadISDemandOnlyInterstitial(const std::string& instanceId);
  bool isISDemandOnlyInterstitialReady(const std::string& instanceId);
  /// Not ready: the failed show is reported.
  void showISDemandOnlyInterstitial(const std::string& instanceId);

  void loadISDemandOnlyRewardedVideo(const std::string& instanceId);
  bool isISDemandOnlyRewardedVideoAvailable(const std::string& instanceId);
  void showISDemandOnlyRewardedVideo(const std::string& instanceId);

  bool initialized() const;
  /// Tests: an instance stays ready after its show, as a network may report it.
  void SetReadyStaysAfterShow(bool stays);
  void Reset();

 private:
  enum class Kind { Interstitial, Rewarded };
  void LoadInstance(Kind kind, const std::string& instanceId);
  bool Ready(Kind kind, const std::string& instanceId) const;
  std::map<std::string, bool>& ReadyMap(Kind kind) { return kind == Kind::Interstitial ? interstitialReady_ : rewardedReady_; }
  void ShowInstance(Kind kind, const std::string& instanceId);

  mutable std::mutex mutex_;
  bool initialized_ = false;
  bool readyStaysAfterShow_ = false;
  std::map<std::string, bool> interstitialReady_;
  std::map<std::string, bool> rewardedReady_;
};

}  // namespace sdk::ironsource
