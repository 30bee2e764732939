/*
 * Builds the mediation test screen as one canvas and wires its parts to a single controller.
 * Registering stores only the builder under the controller's path; the objects are made when the
 * template is instantiated, and the root comes back switched off. A click or a new picker choice
 * reaches a controller method through a subscription kept in the controller's `_bindings`, and the
 * fields filled here are the controller's links to the labels, lists and log. Positions are
 * measured from the screen's centre, with y upwards.
 */
#include "content/MediationTestSuiteContent.h"

#include "ads/mediation/MediationTestSuiteAdsZoneButton.h"
#include "ads/mediation/MediationTestSuiteController.h"
#include "ads/mediation/MediationTestSuiteLogPanel.h"
#include "canvas/Canvas.h"
#include "canvas/Dropdown.h"
#include "canvas/ScrollRect.h"
#include "content/CanvasElements.h"
#include "engine/Template.h"

namespace content {

namespace {

using ads::mediation::MediationTestSuiteAdsZoneButton;
using ads::mediation::MediationTestSuiteController;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace canvas_elements;

// Canvas units of the screen's reference resolution: seven rows of zone buttons 100 apart.
constexpr Vector2 kSuiteReference{1920, 1080};
// At 90 high in rows 100 apart, neighbouring buttons have a gap of 10.
constexpr Vector2 kZoneButtonSize{420, 90};

GameObject* BuildZoneButton(Transform* parent) {
  auto* go = Element("ZoneButton", parent, {}, kZoneButtonSize, {0.5f, 1});
  auto* widget = go->AddComponent<MediationTestSuiteAdsZoneButton>();
  // The subscription goes into the widget's own `_bindings`, not the screen's, because the lambda
  // points at this one button.
  AddButton(go, widget->_bindings, [widget] { widget->Click(); });
  widget->_image = go->GetComponent<canvas::Image>();
  widget->_label = AddLabelChild(go, "", 22);
  widget->_label->alignment = kit::TextAnchor::MiddleCenter;
  return go;
}

GameObject* BuildScreen(Transform* parent) {
  auto* root = GameObject::Create("MediationTestSuiteController", parent);
  root->AddComponent<canvas::CanvasScaler>()->referenceResolution = kSuiteReference;
  root->AddComponent<canvas::Canvas>()->sortingOrder = 1100;
  auto* screen = root->AddComponent<MediationTestSuiteController>();
  // Only the recipe is handed over: no zone button exists until this template is instantiated.
  screen->_buttonPrefab = engine::Template{"ZoneButton", BuildZoneButton};

  // A backdrop over the whole screen keeps taps off the canvases beneath.
  AddImage(Element("Background", &root->transform(), {}, kSuiteReference), {0, 0, 0, 0.85f});

  // The top edge is 1080 / 2 = 540, so the picker lands at x -960 + 260 = -700 and y 540 - 120 =
  // 420.
  const float top = kSuiteReference.y / 2;
  auto* picker = Element("AdTypePicker", &root->transform(), {-kSuiteReference.x / 2 + 260, top - 120}, {360, 60});
  AddImage(picker, engine::Color::white());
  screen->_adTypePicker = picker->AddComponent<canvas::Dropdown>();
  screen->_adTypePicker->AddOptions({"Banner", "Interstitial", "Rewarded"});
  // Subscribed after the options are added, so filling the picker can't reach SwitchAdType while
  // the labels and lists below are still unset. The new index is dropped, as SwitchAdType takes no
  // argument.
  screen->_bindings += screen->_adTypePicker->onValueChanged.Subscribe([screen](int) { screen->SwitchAdType(); });

  auto label = [&](const char* name, Vector2 at) {
    auto* text = AddText(Element(name, &root->transform(), at, {700, 50}), "", 24);
    text->color = engine::Color::white();
    return text;
  };
  screen->_versionLabel = label("VersionLabel", {-200, top - 100});
  screen->_localizationLabel = label("LocalizationLabel", {-200, top - 150});
  screen->_cacheTimeLabel = label("CacheTimeLabel", {-200, top - 210});

  // The zone lists, one shown at a time, under the labels.
  auto list = [&](const char* name) {
    auto* go = GameObject::Create(name, &root->transform());
    // All three lists share the point (-400, 240), so two shown together would overlap. A zone
    // button's pivot is at its top centre, so one placed at a list's origin hangs down from there.
    go->transform().SetLocalPosition({-400, top - 300, 0});
    return go;
  };
  screen->_bannerParent = list("BannerList");
  screen->_interstitialParent = list("InterstitialList");
  screen->_rewardParent = list("RewardList");

  // The advertising log down the right side.
  auto* log = Element("LogPanel", &root->transform(), {kSuiteReference.x / 2 - 360, -60}, {680, kSuiteReference.y - 280});
  AddImage(log, {1, 1, 1, 0.1f}, false);
  auto* panel = log->AddComponent<ads::mediation::MediationTestSuiteLogPanel>();
  auto* scroll = log->AddComponent<canvas::ScrollRect>();
  // The log panel is 680 by 800, so (-340, 400) is its top left corner. The content is pinned
  // there by its own top left pivot, and any height it gains from 0 extends downwards.
  auto* content = Element("Content", &log->transform(), {-340, (kSuiteReference.y - 280) / 2}, {680, 0}, {0, 1});
  scroll->content = content->GetComponent<canvas::RectTransform>();
  auto* logLabel = Element("LogLabel", &content->transform(), {}, {680, MediationTestSuiteController::ButtonOffsetY}, {0, 1});
  panel->_logLabel = AddText(logLabel, "", 14);
  panel->_logLabel->color = engine::Color::white();
  panel->_logLabel->wrap = true;
  panel->_logLabelRectTransform = logLabel->GetComponent<canvas::RectTransform>();
  screen->_logPanel = panel;

  // The controls, clear of the screen's top corners (the hidden tester buttons sit there).
  auto control = [&](const char* name, Vector2 at, const char* text, std::function<void()> click) {
    auto* go = Element(name, &root->transform(), at, {300, 70});
    AddButton(go, screen->_bindings, std::move(click));
    AddLabelChild(go, text, 24)->alignment = kit::TextAnchor::MiddleCenter;
  };
  // The centre is at x 960 - 200 = 760 and y 540 - 110 = 430, so this 300 by 70 button ends 50
  // short of the right edge and 75 below the top.
  control("MediationTestSuiteCloseButton", {kSuiteReference.x / 2 - 200, top - 110}, "Close", [screen] { screen->Hide(); });
  control("StartBannersRotationButton", {kSuiteReference.x / 2 - 900, -top + 80}, "Restart banner rotation",
          [screen] { screen->StartBannersRotation(); });
  control("StartWaterfallButton", {kSuiteReference.x / 2 - 560, -top + 80}, "Restart waterfall",
          [screen] { screen->StartWaterfall(); });

  // Switched off once everything is wired, so an instance has to be activated before it shows.
  root->SetActive(false);
  return root;
}

}  // namespace

void RegisterMediationTestSuiteContent() {
  engine::Templates::Register(MediationTestSuiteController::ResourcesPath,
                              engine::Template{"MediationTestSuiteController", BuildScreen});
}

}  // namespace content
