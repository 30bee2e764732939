#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "di/Lifecycle.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "ads/mediation/MediationTestSuiteLogPanel.h"

namespace ads {
class AdvertismentBannerController;
}
namespace canvas {
class Dropdown;
class Text;
}  // namespace canvas
namespace engine {
class Transform;
}
namespace ui {
class ILocalizationController;
}

namespace ads::mediation {

class IAdsZone;
class MediationBanner;
class MediationController;
class MediationInterstitial;
class MediationReward;
class MediationTestSuiteAdsZoneButton;

/// The tester's screen of the mediation: every zone of the three holders as a coloured
/// button, loading or showing one zone by hand, the caching and rotation timers, the
/// mediation's version, the raw language and the advertising log. Game touches are blocked
/// while it is open.
class MediationTestSuiteController : public engine::Behaviour, public di::IInitializable {
 public:
  using Interfaces = di::Interfaces<di::IInitializable>;
  /// Local date and time in seconds, wide enough for the minimum date.
  using DateTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::duration<double>>;

  static constexpr float ButtonOffsetX = 450.0f;
  static constexpr float ButtonOffsetY = 100.0f;
  static constexpr int CountInColumn = 7;
  static constexpr const char* ResourcesPath = "MediationTestSuiteController";

  /// Set on the template. The dropdown's value 0, 1, 2 is Banner, Interstitial, Rewarded.
  engine::Ref<canvas::Dropdown> _adTypePicker;
  engine::Template _buttonPrefab;
  engine::Ref<engine::GameObject> _bannerParent;
  engine::Ref<engine::GameObject> _interstitialParent;
  engine::Ref<engine::GameObject> _rewardParent;
  engine::Ref<canvas::Text> _cacheTimeLabel;
  engine::Ref<canvas::Text> _versionLabel;
  engine::Ref<canvas::Text> _localizationLabel;
  engine::Ref<MediationTestSuiteLogPanel> _logPanel;
  /// The template's bindings of its controls to this screen.
  engine::Connections _bindings;

  void Inject(di::Container& c) override;
  void Initialize() override;

  bool IsShowed() const { return gameObject().activeSelf(); }
  void Show();
  void Hide();
  void SwitchAdType();
  void StartBannersRotation();
  void StartWaterfall();
  void ShowZone(IAdsZone* adsZone);
  /// The zone is the banner the banner holder has on screen.
  bool IsThisCurrentBanner(const IAdsZone& zone) const;

  const std::vector<engine::Ref<MediationTestSuiteAdsZoneButton>>& Buttons() const { return _buttons; }

  void OnEnable() override;
  void Update() override;

 private:
  void CacheHandler();
  void CreateButtons(const std::vector<std::shared_ptr<IAdsZone>>& zones, engine::GameObject* parent);
  std::string CacheTimeText() const;

  di::Container* _diContainer = nullptr;
  ui::ILocalizationController* _localizationController = nullptr;
  MediationController* _mediationController = nullptr;
  AdvertismentBannerController* _bannerController = nullptr;

  MediationBanner* _mediationBanner = nullptr;
  MediationInterstitial* _mediationInterstitial = nullptr;
  MediationReward* _mediationReward = nullptr;
  DateTime _lastCacheTime = DateTime(std::chrono::sys_days(std::chrono::year(1) / 1 / 1));
  std::vector<engine::Ref<MediationTestSuiteAdsZoneButton>> _buttons;
  engine::Connection _cache;
};

}  // namespace ads::mediation
