/*
 * Runs the ad test screen: each time it is enabled it throws away the old buttons and builds one
 * per zone from the holders that the mediation controller has at that moment. Buttons send their
 * clicks back through ShowZone, which picks the holder by ad type. The caching event only stamps a
 * time, from which Update rebuilds the timer text every frame. The holder pointers are borrowed
 * from the controller, which owns them.
 */
#include "ads/mediation/MediationTestSuiteController.h"

#include <cmath>
#include <cstdio>

#include "ads/AdvertismentBannerController.h"
#include "ads/mediation/Consts.h"
#include "ads/mediation/IAdsZone.h"
#include "ads/mediation/MediationBanner.h"
#include "ads/mediation/MediationController.h"
#include "ads/mediation/MediationInterstitial.h"
#include "ads/mediation/MediationReward.h"
#include "ads/mediation/MediationTestSuiteAdsZoneButton.h"
#include "canvas/Dropdown.h"
#include "canvas/Text.h"
#include "core/InputBlockManager.h"
#include "di/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "plexa/PlexaEnum.h"
#include "ui/ILocalizationController.h"

namespace ads::mediation {

namespace {
// Only the figure after the slash in the rotation text; the banner controller's timer is not set
// from it here.
constexpr int kBannerRotationSeconds = 33;
}

// Optional lookups let the screen open without these services; each use further down checks for
// null.
void MediationTestSuiteController::Inject(di::Container& c) {
  _diContainer = &c;
  _localizationController = c.TryResolve<ui::ILocalizationController>();
  _mediationController = c.TryResolve<MediationController>();
  _bannerController = c.TryResolve<AdvertismentBannerController>();
}

void MediationTestSuiteController::Initialize() {
  if (canvas::Text* label = _versionLabel.get()) label->text = Consts::Version;
  if (MediationTestSuiteLogPanel* panel = _logPanel.get()) panel->Init();
  if (_mediationController) _cache = _mediationController->OnCache().Subscribe([this] { CacheHandler(); });
}

void MediationTestSuiteController::CacheHandler() { _lastCacheTime = DateTime(engine::Time::LocalNow()); }

void MediationTestSuiteController::Show() {
  // Read before the object is activated, as afterwards it could not tell a first opening from a
  // repeated call, which must not be logged again.
  const bool wasShowed = IsShowed();
  gameObject().SetActive(true);
  if (canvas::Text* label = _localizationLabel.get(); label && _localizationController)
    label->text = _localizationController->CurrentRawLanguageCode();
  core::InputBlockManager::SetInputState(this, false);
  if (wasShowed) return;
  // Counted in the order banner, interstitial, rest: two banner zones and one rewarded zone log
  // "testsuite show 2 0 1".
  int counts[3] = {0, 0, 0};
  for (const auto& button : _buttons)
    if (MediationTestSuiteAdsZoneButton* b = button.get(); b && b->Zone()) {
      const AdType type = b->Zone()->GetAdType();
      ++counts[type == AdType::Banner ? 0 : type == AdType::Interstitial ? 1 : 2];
    }
  engine::Log::Trace("debug", "testsuite show " + std::to_string(counts[0]) + " " + std::to_string(counts[1]) + " " +
                                  std::to_string(counts[2]));
}

void MediationTestSuiteController::Hide() {
  // Taken before deactivation for the same reason as in Show, so hiding a hidden screen logs
  // nothing.
  const bool wasShowed = IsShowed();
  gameObject().SetActive(false);
  core::InputBlockManager::SetInputState(this, true);
  if (wasShowed) engine::Log::Trace("debug", "testsuite hide");
}

// The old button objects are destroyed before their references are cleared, since afterwards
// nothing here could reach them. The holders are read again on every opening because the mediation
// may have started since the last one.
void MediationTestSuiteController::OnEnable() {
  for (const auto& button : _buttons)
    if (MediationTestSuiteAdsZoneButton* b = button.get()) engine::Destroy(&b->gameObject());
  _buttons.clear();
  if (_mediationController) {
    _mediationBanner = _mediationController->MediationBanner();
    _mediationInterstitial = _mediationController->MediationInterstitial();
    _mediationReward = _mediationController->MediationReward();
  }
  // Before the mediation has started there are no holders, so no buttons.
  if (_mediationBanner) CreateButtons(_mediationBanner->Zones(), _bannerParent.get());
  if (_mediationInterstitial) CreateButtons(_mediationInterstitial->Zones(), _interstitialParent.get());
  if (_mediationReward) CreateButtons(_mediationReward->Zones(), _rewardParent.get());
  SwitchAdType();
}

void MediationTestSuiteController::CreateButtons(const std::vector<std::shared_ptr<IAdsZone>>& zones,
                                                 engine::GameObject* parent) {
  if (!_diContainer || !_buttonPrefab || !parent) return;
  const int count = static_cast<int>(zones.size());
  // Division rounded up: if a column held 5, 11 zones would give (11 + 4) / 5 = 3 columns, and no
  // zones give 0.
  const int columns = (count + CountInColumn - 1) / CountInColumn;
  for (int i = 0; i < count; ++i) {
    const auto& zone = zones[static_cast<size_t>(i)];
    engine::GameObject* go = _diContainer->InstantiatePrefab(_buttonPrefab, &parent->transform());
    auto* button = go ? go->GetComponentInChildren<MediationTestSuiteAdsZoneButton>(true) : nullptr;
    if (!button) {
      // A prefab instance without the button component is useless and is removed. Positions come
      // from the index, so its place in the grid stays empty.
      if (go) engine::Destroy(go);
      continue;
    }
    go->name = std::string(plexa::EnumName(zone->ZoneData().Network)) + "<" + zone->ZoneData().ZoneId + ">";
    go->SetActive(true);
    go->transform().SetParent(&parent->transform(), false);
    go->transform().SetLocalScale({1, 1, 1});
    // Centres the columns on the parent: three columns sit at -1, 0 and 1 times ButtonOffsetX, two
    // at -0.5 and 0.5. The division i / CountInColumn has to stay in integers, as it yields the
    // column number.
    const float x = ((1.0f - static_cast<float>(columns)) * 0.5f + static_cast<float>(i / CountInColumn)) * ButtonOffsetX;
    // The remainder is the row, counted downwards from the parent's own height, so each column
    // fills from top to bottom.
    const float y = static_cast<float>(i % CountInColumn) * -ButtonOffsetY;
    go->transform().SetLocalPosition({x, y, 0});
    button->Init(zone);
    _buttons.emplace_back(button);
  }
}

void MediationTestSuiteController::SwitchAdType() {
  // Without a picker the banner page is shown. The picker's options have to keep the order of the
  // array below, because the value is used as its index.
  const int value = _adTypePicker ? _adTypePicker->value() : 0;
  engine::GameObject* parents[3] = {_bannerParent.get(), _interstitialParent.get(), _rewardParent.get()};
  for (int i = 0; i < 3; ++i)
    if (parents[i]) parents[i]->SetActive(value == i);
}

void MediationTestSuiteController::StartBannersRotation() {
  if (_bannerController) _bannerController->SetRotationState(true);
}

void MediationTestSuiteController::StartWaterfall() {
  // Undoes the stop that a load by hand causes in the zone button. Nothing is loaded here; the
  // next caching pass picks the change up.
  if (_mediationController && !_mediationController->WaterfallState()) _mediationController->SetWaterfallState(true);
}

void MediationTestSuiteController::ShowZone(IAdsZone* adsZone) {
  if (!adsZone) return;
  switch (adsZone->GetAdType()) {
    case AdType::Banner:
      // Rotation is turned off so that it does not replace the banner picked by hand;
      // StartBannersRotation turns it on again.
      if (_bannerController) _bannerController->SetRotationState(false);
      if (_mediationBanner) {
        _mediationBanner->Hide();
        _mediationBanner->Show(adsZone);
      }
      break;
    case AdType::Interstitial:
      if (_mediationInterstitial) _mediationInterstitial->Show("", adsZone);
      break;
    case AdType::Rewarded:
      if (_mediationReward) _mediationReward->Show("", adsZone);
      break;
    default:
      break;
  }
}

bool MediationTestSuiteController::IsThisCurrentBanner(const IAdsZone& zone) const {
  if (zone.GetAdType() != AdType::Banner || !_mediationBanner) return false;
  const IBannerZone* shown = _mediationBanner->ShowedBannerZone();
  if (!shown) return false;
  // Compared by network and zone id, not by address, so two zones that share both values are both
  // marked as current.
  return shown->ZoneData().Network == zone.ZoneData().Network && shown->ZoneData().ZoneId == zone.ZoneData().ZoneId;
}

std::string MediationTestSuiteController::CacheTimeText() const {
  const double since = (DateTime(engine::Time::LocalNow()) - _lastCacheTime).count();
  const bool waterfall = _mediationController && _mediationController->WaterfallState();
  const float repeat = _mediationController ? _mediationController->CacheRepeateTime() : 0;
  // Both figures are rounded to the nearest whole: 12.4 since the last pass with a pause of 45.6
  // reads "Cache timer: 12/46 (active)". Without a controller the pause is 0 and the state "not
  // active".
  std::string text = "Cache timer: " + std::to_string(std::llround(since)) + "/" + std::to_string(std::lround(repeat)) +
                     " (" + (waterfall ? "" : "not ") + "active)";
  text += "\n";
  // This timer is cut and not rounded, so 32.9 reads 32. With rotation off the text ends after the
  // line break.
  if (_bannerController && _bannerController->RotationEnabled())
    text += "Banner rotation timer: " + std::to_string(static_cast<int>(_bannerController->Timer())) + "/" +
            std::to_string(kBannerRotationSeconds);
  return text;
}

void MediationTestSuiteController::Update() {
  // Rebuilt every frame, because the elapsed time moves on even when no event arrives.
  if (canvas::Text* label = _cacheTimeLabel.get()) label->text = CacheTimeText();
}

}  // namespace ads::mediation
