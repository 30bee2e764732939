/*
 * Builds the cross-promotion screens and buttons in code. Two builders are registered as
 * templates: a canvas tree with the banner, interstitial, rewarded video, big icon and math gate,
 * and a toolkit popup with a numeric gate. Two more functions make icon buttons directly under a
 * given parent. In the canvas tree each view is wired to its group and each group to one
 * controller on the root, and taps reach the views through listeners that hold a Ref and test it,
 * so a tap on a null Ref does nothing. The full-screen views, both banners and the icon buttons
 * are switched off once built, so whoever shows one must activate it.
 */
#include "content/CrosspromoContent.h"

#include <string>

#include "canvas/Button.h"
#include "canvas/Canvas.h"
#include "canvas/Image.h"
#include "canvas/RectTransform.h"
#include "canvas/Text.h"
#include "content/PopupContent.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "kit/Label.h"
#include "kit/UIItem.h"
#include "media/Animator.h"
#include "media/ParticleSystem.h"
#include "media/VideoPlayer.h"
#include "physics/Collider.h"
#include "crosspromo/BigIconSingleView.h"
#include "crosspromo/CrosspromoAdsViewController.h"
#include "crosspromo/CrosspromoBannerGroupView.h"
#include "crosspromo/CrosspromoBigIconShowAnimation.h"
#include "crosspromo/CrosspromoIconGroupView.h"
#include "crosspromo/CrosspromoInterstitialGroupView.h"
#include "crosspromo/CrosspromoRewardGroupView.h"
#include "crosspromo/PlexaParentalControlView.h"
#include "crosspromo/BaseCrosspromoIconButton.h"
#include "crosspromo/SmallIconButton.h"
#include "services/MathParentalControlCanvasButton.h"
#include "services/NumericParentalControlButton.h"
#include "services/ParentalControlQuestionLabel.h"
#include "services/ParentalControlTransitionButton.h"
#include "ui/LocalizationLabel.h"
#include "ui/PopupCamera.h"
#include "ui/PopupScreenWindow.h"

namespace content {

namespace {

using engine::GameObject;

// Canvas elements: a rectangle of a size, at a position from the parent's centre.
GameObject* Rect(const std::string& name, GameObject* parent, engine::Vector2 size, engine::Vector3 pos = {}) {
  auto* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
  go->AddComponent<canvas::RectTransform>()->size = size;
  go->transform().SetLocalPosition(pos);
  return go;
}

// The image and the button share one object and one rectangle. An empty `click` adds no listener,
// which lets a caller attach one later, as the gate's answers do.
canvas::Button* CanvasButton(const std::string& name, GameObject* parent, engine::Vector2 size, engine::Vector3 pos,
                             std::function<void()> click) {
  GameObject* go = Rect(name, parent, size, pos);
  go->AddComponent<canvas::Image>();
  auto* button = go->AddComponent<canvas::Button>();
  if (click) button->AddListener(std::move(click));
  return button;
}

canvas::Text* CanvasText(const std::string& name, GameObject* parent, engine::Vector3 pos) {
  GameObject* go = Rect(name, parent, {1200, 160}, pos);
  auto* text = go->AddComponent<canvas::Text>();
  // Labels must let touches through. The rectangle is 1200 by 160, so the timer's text would
  // otherwise cover far more than the 120 by 120 close button it sits on.
  text->raycastTarget = false;
  return text;
}

// A full-screen single view that starts hidden.
GameObject* FullscreenView(const std::string& name, GameObject* group) {
  // The view is returned still active, with a dark backdrop that lets a fifth of what is behind
  // show through. Callers fill it with children and then switch it off themselves.
  GameObject* view = Rect(name, group, {2048, 1152});
  view->AddComponent<canvas::Image>()->color = {0, 0, 0, 0.8f};
  return view;
}

// Each block below follows the same order: make the group, build its view, connect the taps,
// switch the view off, then store the view in the group and the group in the controller. A new ad
// kind needs all of these steps to be reachable from the controller.
GameObject* BuildAdsView(engine::Transform* parent) {
  auto* root = GameObject::Create("CrosspromoAdsView", parent);
  auto* rect = root->AddComponent<canvas::RectTransform>();
  root->AddComponent<canvas::Canvas>()->sortingOrder = 200;  // over the popups
  auto* scaler = root->AddComponent<canvas::CanvasScaler>();
  auto* controller = root->AddComponent<plexa::CrosspromoAdsViewController>();
  controller->_canvasRect = rect;
  controller->_canvasScaler = scaler;

  // Banner: image and video views under one root at the safe area's edge.
  GameObject* bannerGroup = Rect("BannerGroup", root, {2048, 1152});
  auto* banner = bannerGroup->AddComponent<plexa::CrosspromoBannerGroupView>();
  // Both banner kinds sit under this root at the same size, so moving the root moves whichever is
  // showing. Both start switched off.
  GameObject* bannersRoot = Rect("BannersRoot", bannerGroup, {1456, 180});
  GameObject* bannerImage = Rect("BannerImage", bannersRoot, {1456, 180});
  auto* bannerImageView = bannerImage->AddComponent<plexa::CrosspromoBannerImageView>();
  bannerImageView->_image = bannerImage->AddComponent<canvas::Image>();
  bannerImage->AddComponent<canvas::Button>()->AddListener([v = engine::Ref(bannerImageView)] {
    if (v.get()) v.get()->Click();
  });
  bannerImage->SetActive(false);
  GameObject* bannerVideo = Rect("BannerVideo", bannersRoot, {1456, 180});
  auto* bannerVideoView = bannerVideo->AddComponent<plexa::CrosspromoBannerVideoView>();
  bannerVideoView->_videoPlayer = bannerVideo->AddComponent<engine::VideoPlayer>();
  // The clip must not start by itself when the object is created. It loops because a banner can
  // stay up longer than its clip lasts.
  bannerVideoView->_videoPlayer.get()->playOnAwake = false;
  bannerVideoView->_videoPlayer.get()->isLooping = true;
  // The player sits on the banner object and the picture on a child, so the view is given both.
  GameObject* bannerPicture = Rect("Picture", bannerVideo, {1456, 180});
  bannerVideoView->_videoImage = bannerPicture->AddComponent<canvas::Image>();
  bannerVideo->AddComponent<canvas::Button>()->AddListener([v = engine::Ref(bannerVideoView)] {
    if (v.get()) v.get()->Click();
  });
  bannerVideo->SetActive(false);
  // The banner view gets the same canvas rectangle and scaler as the controller, so both work from
  // one set of screen measures.
  banner->_canvasRect = rect;
  banner->_canvasScaler = scaler;
  banner->_bannersRoot = bannersRoot->GetComponent<canvas::RectTransform>();
  banner->_bannerImageView = bannerImageView;
  banner->_bannerVideoView = bannerVideoView;
  controller->_bannerGroupView = banner;

  // Interstitial: a tap on the picture clicks; the close button hides.
  GameObject* interGroup = Rect("InterstitialGroup", root, {2048, 1152});
  auto* inter = interGroup->AddComponent<plexa::CrosspromoInterstitialGroupView>();
  GameObject* interView = FullscreenView("InterstitialView", interGroup);
  auto* interImage = interView->AddComponent<plexa::CrosspromoInterstitialImageView>();
  // The picture reaches 800 to the side and 450 up. The close button is centred at 900, 480 and
  // 120 wide, so it starts at x 840, clear of the picture, and a tap on it can't count as an ad
  // click.
  GameObject* picture = Rect("Picture", interView, {1600, 900});
  interImage->_image = picture->AddComponent<canvas::Image>();
  picture->AddComponent<canvas::Button>()->AddListener([v = engine::Ref(interImage)] {
    if (v.get()) v.get()->Click();
  });
  // This field takes the button's object, while the rewarded view's close field below takes the
  // button itself.
  interImage->_closeButton =
      &CanvasButton("CloseButton", interView, {120, 120}, {900, 480, 0}, [v = engine::Ref(interImage)] {
        if (v.get()) v.get()->Hide();
      })->gameObject();
  interView->SetActive(false);
  inter->interstitialImageView = interImage;
  controller->_interstitialGroupView = inter;

  // Rewarded video with its countdown and close button.
  GameObject* rewardGroup = Rect("RewardGroup", root, {2048, 1152});
  auto* reward = rewardGroup->AddComponent<plexa::CrosspromoRewardGroupView>();
  GameObject* rewardView = FullscreenView("RewardedView", rewardGroup);
  auto* rewarded = rewardView->AddComponent<plexa::CrosspromoRewardedVideoView>();
  rewarded->_videoPlayer = rewardView->AddComponent<engine::VideoPlayer>();
  // Unlike the banner, the player isn't set to loop here; a rewarded clip has an end that the
  // countdown runs towards.
  rewarded->_videoPlayer.get()->playOnAwake = false;
  rewarded->_videoImage = Rect("Picture", rewardView, {2048, 1152})->AddComponent<canvas::Image>();
  // Closing goes through the skip handler and not a plain Hide, so the view itself handles a video
  // that is left early.
  rewarded->_closeVideoButton = CanvasButton("CloseButton", rewardView, {120, 120}, {900, 480, 0}, [v = engine::Ref(rewarded)] {
    if (v.get()) v.get()->SkipRewardButtonClick();
  });
  // The timer is a child of the close button, so it moves and hides with it.
  rewarded->_videoTimerLabel = CanvasText("Timer", &rewarded->_closeVideoButton.get()->gameObject(), {});
  rewardView->SetActive(false);
  reward->rewardedVideoView = rewarded;
  controller->_rewardGroupView = reward;

  // The big icon: the gift, the promoted app's icon and text, download and close buttons.
  GameObject* iconGroup = Rect("IconGroup", root, {2048, 1152});
  auto* icons = iconGroup->AddComponent<plexa::CrosspromoIconGroupView>();
  GameObject* bigView = FullscreenView("BigIconView", iconGroup);
  auto* big = bigView->AddComponent<plexa::BigIconSingleView>();
  // The view and its show animation are two components on one object. The animation is given the
  // gift, effect, stars and buttons piece by piece, and the view gets the animation last.
  auto* animation = bigView->AddComponent<plexa::CrosspromoBigIconShowAnimation>();
  animation->_giftAnimator = Rect("Gift", bigView, {600, 600})->AddComponent<engine::Animator>();
  animation->_openFx = Rect("OpenFx", bigView, {10, 10})->AddComponent<engine::ParticleSystem>();
  // The icon and its description share this parent, so the animation can handle them as one. The
  // icon's lower edge is at -256 and the text's upper edge at -360 + 80 = -280, so they don't
  // touch.
  GameObject* iconParent = Rect("IconParent", bigView, {512, 512});
  big->_image = Rect("Icon", iconParent, {512, 512})->AddComponent<canvas::Image>();
  big->_label = CanvasText("Description", iconParent, {0, -360, 0});
  animation->_iconParent = iconParent;
  // The stars stand at x -200, 0 and 200, above the gift: their lower edge is at 380 - 40 = 340
  // and the gift's upper edge at 300.
  for (int i = 0; i < 3; ++i) {
    GameObject* star = Rect("Star" + std::to_string(i), bigView, {80, 80}, {-200.0f + 200.0f * i, 380, 0});
    star->AddComponent<canvas::Image>()->raycastTarget = false;
    animation->_stars.emplace_back(star);
  }
  // A tap on the gift and a tap on the download button both end in the view's Click; the close
  // button has its own handler.
  big->_button = CanvasButton("GiftButton", bigView, {600, 600}, {}, [v = engine::Ref(big)] {
    if (v.get()) v.get()->Click();
  });
  animation->_buttonDownload = &CanvasButton("DownloadButton", bigView, {400, 140}, {0, -480, 0}, [v = engine::Ref(big)] {
                                  if (v.get()) v.get()->Click();
                                })->gameObject();
  animation->_buttonClose = &CanvasButton("CloseButton", bigView, {120, 120}, {900, 480, 0}, [v = engine::Ref(big)] {
                               if (v.get()) v.get()->CloseClick();
                             })->gameObject();
  big->_animation = animation;
  bigView->SetActive(false);
  icons->bigIconSingleView = big;
  controller->_iconGroupView = icons;

  // The math gate: title, question, the answers 0 to 9 and a close button that leaves the
  // transition pending.
  GameObject* gateObject = FullscreenView("PlexaParentalControlView", root);
  auto* gate = gateObject->AddComponent<plexa::PlexaParentalControlView>();
  gate->_titleLabel = CanvasText("Title", gateObject, {0, 400, 0});
  gate->_questionLabel = CanvasText("Question", gateObject, {0, 200, 0});
  // The answers stand in one row from x -720 to 720. They are 150 wide and 160 apart, which leaves
  // 10 between neighbours.
  for (int d = 0; d < 10; ++d) {
    // No click is passed here, because the listener needs the math component, and that can only be
    // added once the button's object exists.
    canvas::Button* answer = CanvasButton("Answer" + std::to_string(d), gateObject, {150, 150},
                                          {-720.0f + 160.0f * d, -100, 0}, {});
    auto* math = answer->gameObject().AddComponent<services::MathParentalControlCanvasButton>();
    // The value that is checked and the digit drawn below both come from `d`, so they can't drift
    // apart.
    math->_answer = d;
    answer->AddListener([m = engine::Ref(math)] {
      if (m.get()) m.get()->Click();
    });
    CanvasText("Digit", &answer->gameObject(), {})->text = std::to_string(d);
  }
  CanvasButton("CloseButton", gateObject, {120, 120}, {900, 480, 0}, [g = engine::Ref(gate)] {
    if (g.get()) g.get()->Hide();
  });
  // Switched off after its children are built, like the ad views, though the gate hangs straight
  // under the root and has no group.
  gateObject->SetActive(false);
  controller->_parentalControlView = gate;

  // The gift view scales to the width of a portrait screen.
  controller->_scaledObjects.push_back({bigView, 2048, 1});
  return root;
}

// The popup's objects live on the popups' layer, seen by the popup camera.
GameObject* PopupChild(const std::string& name, engine::Transform* parent, engine::Vector3 pos = {}) {
  // The layer is set on each object separately, so a popup object made without this helper could
  // be missed by the popup camera.
  auto* go = GameObject::Create(name, parent);
  go->layer = ui::PopupCamera::PopupsLayer;
  go->transform().SetLocalPosition(pos);
  return go;
}

kit::Label* PopupLabel(const std::string& name, engine::Transform* parent, engine::Vector3 pos) {
  auto* label = PopupChild(name, parent, pos)->AddComponent<kit::Label>();
  label->alignment = kit::TextAlignment::Center;
  return label;
}

// Builds the numeric gate from toolkit parts, where a collider and a UIItem take the touches in
// place of a canvas button. Everything visible hangs under the window object, which the popup
// component is given to work with.
GameObject* BuildParentControlPopup(engine::Transform* parent) {
  auto* root = PopupChild("PopupParentControlAge", parent);
  auto* window = PopupChild("Window", &root->transform());
  auto* screen = root->AddComponent<ui::PopupScreenWindow>();
  screen->_settings._popupType = ui::PopupType::window;
  screen->_window = window;
  screen->_closeButton = MakePopupCloseButton(&window->transform());
  // The shared close button is moved to this window's upper right corner, and z -1 lifts it in
  // front of the window.
  screen->_closeButton->transform().SetLocalPosition({3.5f, 2.5f, -1});

  kit::Label* title = PopupLabel("Title", &window->transform(), {0, 2.2f, -1});
  auto* localized = title->gameObject().AddComponent<ui::LocalizationLabel>();
  localized->_labels = {title};
  localized->_key = kNumericGateTitleKey;
  kit::Label* question = PopupLabel("Question", &window->transform(), {0, 1.2f, -1});
  // The question gets no text here; the component is handed the label instead.
  question->gameObject().AddComponent<services::ParentalControlQuestionLabel>()->_label = question;

  for (int d = 0; d < 10; ++d) {
    // Two rows of five: 7 gives 7 % 5 = 2, so x is -2.4 + 2.4 = 0 and y is -1.2. Steps of 1.2 with
    // touch boxes of 1 leave gaps of 0.2, so a tap can't hit two digits.
    GameObject* go = PopupChild("Digit" + std::to_string(d), &window->transform(),
                                {-2.4f + 1.2f * static_cast<float>(d % 5), d < 5 ? 0.0f : -1.2f, -1});
    go->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    go->AddComponent<kit::UIItem>();
    // The two looks of a digit are siblings, and it starts unpicked. The number is a third
    // sibling, so it stays visible in both states.
    GameObject* unpicked = PopupChild("Unpicked", &go->transform());
    GameObject* picked = PopupChild("Picked", &go->transform());
    picked->SetActive(false);
    PopupLabel("Number", &go->transform(), {0, 0, -0.1f})->text = std::to_string(d);
    auto* button = go->AddComponent<services::NumericParentalControlButton>();
    button->_number = d;
    button->_unpickedObjects = {unpicked};
    button->_pickedObjects = {picked};
  }

  // The box is 1 high around y -2.4, so its top at -1.9 stays clear of the lower digits, which end
  // at -1.7.
  GameObject* go = PopupChild("TransitionButton", &window->transform(), {0, -2.4f, -1});
  go->AddComponent<engine::BoxCollider>()->SetSize({3, 1, 1});
  go->AddComponent<kit::UIItem>();
  auto* transition = go->AddComponent<services::ParentalControlTransitionButton>();
  GameObject* locked = PopupChild("Locked", &go->transform());
  GameObject* unlocked = PopupChild("Unlocked", &go->transform());
  transition->_lockedObjects = {locked};
  transition->_unlockedObjects = {unlocked};
  return root;
}

}  // namespace

namespace {

// Shared by both icon buttons. `Button` must be a component with `_iconType`, `_scale` and
// `_iconSprite`, since these are filled in here by name.
template <class Button>
GameObject* MakeIconButton(const char* name, GameObject* parent, plexa::CrosspromoIconType type, float scale) {
  // In its parent's layer, so the camera that shows the parent shows and touches it.
  auto* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
  if (parent) go->layer = parent->layer;
  // The scale sets the touch box as well as the button's own `_scale`, so the area to tap grows
  // with the icon.
  go->AddComponent<engine::BoxCollider>()->SetSize({scale, scale, 1});
  go->AddComponent<kit::UIItem>();
  auto* button = go->AddComponent<Button>();
  button->_iconType = type;
  button->_scale = scale;
  GameObject* icon = GameObject::Create("Icon", &go->transform());
  icon->layer = go->layer;
  button->_iconSprite = icon->AddComponent<engine::SpriteRenderer>();
  // Switched off after all fields are set, so the caller gets a complete but hidden button.
  go->SetActive(false);
  return go;
}

}  // namespace

GameObject* MakeSmallIconButton(GameObject* parent, float scale) {
  return MakeIconButton<plexa::SmallIconButton>(kSmallIconButtonName, parent, plexa::CrosspromoIconType::Small, scale);
}

// Differs from the small one in three ways: the component class, the object's name and the icon
// type.
GameObject* MakeWinPopupIconButton(GameObject* parent, float scale) {
  return MakeIconButton<plexa::BaseCrosspromoIconButton>(kWinPopupIconButtonName, parent, plexa::CrosspromoIconType::WinPopup,
                                                         scale);
}

// Stores the builder functions under their paths and builds nothing yet, so it must run before
// either path is first asked for. The names given here match those of the root objects the
// builders create.
void RegisterCrosspromoContent() {
  engine::Templates::Register(kCrosspromoAdsViewPath, engine::Template{"CrosspromoAdsView", BuildAdsView});
  engine::Templates::Register(kParentControlPopupPath, engine::Template{"PopupParentControlAge", BuildParentControlPopup});
}

}  // namespace content
