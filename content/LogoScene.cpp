/*
 * Builds the app's first scene: a logo animation, an age keypad, a consent question and the terms
 * of use, each as a window under one controller. Every builder creates an outer object with the
 * window component, puts the visible parts below it and links both sides by pointers: buttons know
 * the window or view they act on, and the window knows the parts it shows. The controller receives
 * the windows as an ordered list, and the auto loader receives the controller, so they are built
 * in that order. A camera and the app-wide back-key object complete the scene.
 */
#include "content/LogoScene.h"

#include <string>
#include <vector>

#include "content/ContentObjects.h"
#include "core/AndroidBackButton.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "kit/Label.h"
#include "kit/Sprite.h"
#include "kit/SpriteAnimator.h"
#include "kit/UIItem.h"
#include "media/Animator.h"
#include "physics/Camera.h"
#include "physics/Collider.h"
#include "services/Age/WindowVerifyAge.h"
#include "services/AgeAcceptButton.h"
#include "services/AgeInputButton.h"
#include "services/AgeInputView.h"
#include "services/AgeNumbersScrollController.h"
#include "services/AgeResetButton.h"
#include "services/AutoLoader.h"
#include "services/ButtonAccept.h"
#include "services/ButtonConsentResult.h"
#include "services/LogoController.h"
#include "services/PrivacyPolicyUrlButton.h"
#include "services/TermsOfUseUrlButton.h"
#include "services/WindowAskForConsent.h"
#include "services/WindowLogoAnimation.h"
#include "services/WindowsTermsOfUse.h"
#include "ui/LocalizationLabel.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using KeypadWindow = services::Logo::DefaultScreens::Age::WindowVerifyAge;

GameObject* LogoChild(const std::string& name, Transform* parent, Vector3 pos = {}) {
  auto* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(pos);
  return go;
}

GameObject* Text(const std::string& name, Transform* parent, Vector3 pos, const std::string& key, float size = 0.5f) {
  return MakeLocalizedText(name, parent, pos, key, size);
}

// A touch area with a face and a caption: what a child sees and taps.
template <class B>
B* Button(const std::string& name, Transform* parent, Vector3 pos, Vector3 size, const std::string& key = {}) {
  auto* go = LogoChild(name, parent, pos);
  // Only the width and height of `size` are used; the collider's depth is fixed at 1.
  go->AddComponent<engine::BoxCollider>()->SetSize({size.x, size.y, 1});
  go->AddComponent<kit::UIItem>();
  auto* face = go->AddComponent<kit::Sprite>();
  face->scale = {size.x, size.y, 1};
  // The caption is the button's first child, and BuildTermsWindow depends on that. Its font is
  // half the button's height, so a height of 0.9 gives 0.45. Without a key there is no caption,
  // which the digit keys use to add a plain label of their own.
  if (!key.empty()) Text(name + "Caption", &go->transform(), {0, 0, -0.1f}, key, size.y * 0.5f);
  // The behaviour is added last, so the collider, the UI item and the face already exist when it
  // joins the object.
  return go->AddComponent<B>();
}

// The accept and reset keys start unpressable: the keypad's value starts empty.
template <class B>
B* StateButton(const std::string& name, Transform* parent, Vector3 pos, const std::string& key) {
  auto* button = Button<B>(name, parent, pos, {2.2f, 0.9f, 1}, key);
  GameObject* active = LogoChild("Active", &button->transform());
  active->AddComponent<kit::Sprite>()->color = {0.3f, 0.8f, 0.3f, 1};
  // The green face is hidden and the grey one stays shown, which matches the collider being
  // switched off below. Whatever enables the button has to change all three together.
  active->SetActive(false);
  GameObject* inactive = LogoChild("Inactive", &button->transform());
  inactive->AddComponent<kit::Sprite>()->color = {0.6f, 0.6f, 0.6f, 1};
  button->_active = active;
  button->_inactive = inactive;
  // `template` is required because the button's type depends on B; without it the compiler would
  // read the `<` as a comparison.
  button->gameObject().template GetComponent<engine::Collider>()->SetEnabled(false);
  return button;
}

services::WindowLogoAnimation* BuildLogoWindow(Transform* parent) {
  auto* go = LogoChild("LogoWindow", parent);
  auto* window = go->AddComponent<services::WindowLogoAnimation>();
  auto* logo = LogoChild("Logo", &go->transform());
  auto* animator = logo->AddComponent<engine::Animator>();
  // Idle loops without a follower, while ShowLogo plays once for 1.5 and falls back to Idle.
  animator->AddState({"Idle", 1.0f, true, ""});
  animator->AddState({"ShowLogo", 1.5f, false, "Idle"});
  // The trigger name is the window's own constant, so the animator and the window can't disagree
  // about it.
  animator->AddTriggerTransition(services::WindowLogoAnimation::ShowLogoTrigger, "ShowLogo");
  logo->AddComponent<kit::Sprite>()->scale = {4, 4, 1};
  auto* circle = LogoChild("Circle", &logo->transform(), {0, 0, 0.1f});
  circle->AddComponent<kit::Sprite>()->scale = {5, 5, 1};
  auto* spriteAnimator = circle->AddComponent<kit::SpriteAnimator>();
  Text("AppName", &logo->transform(), {0, -3, -0.1f}, "Common.AppName", 0.6f);
  // Switching off the logo also hides the circle and the app name below it, while the window's own
  // object stays active.
  logo->SetActive(false);
  window->_mainAnimation = animator;
  window->_spriteAnimation = spriteAnimator;
  // Longer than the 1.5 of the ShowLogo state, so a delay counted from the trigger leaves 0.5
  // after the animation.
  window->_logoDelay = 2.0f;
  return window;
}

KeypadWindow* BuildAgeWindow(Transform* parent) {
  auto* go = LogoChild("AgeWindow", parent);
  auto* window = go->AddComponent<KeypadWindow>();
  auto* root = LogoChild("AgeWindowRoot", &go->transform());
  Text("AgeTitle", &root->transform(), {0, 3, 0}, "FirstRun.Age.Title", 0.6f);

  auto* valueObject = LogoChild("AgeValue", &root->transform(), {0, 1.5f, 0});
  auto* valueLabel = valueObject->AddComponent<kit::Label>();
  valueLabel->alignment = kit::TextAlignment::Center;
  valueLabel->fontSize = 0.8f;
  // The view shares an object with its label and is the meeting point of the keypad: the digit
  // keys, the reset key and the window all point to this one view.
  auto* view = valueObject->AddComponent<services::AgeInputView>();
  view->_valueLabel = valueLabel;

  auto* numbers = LogoChild("AgeNumbers", &root->transform(), {0, -0.5f, 0});
  numbers->AddComponent<services::AgeNumbersScrollController>();
  for (int digit = 0; digit <= 9; ++digit) {
    const std::string name = "AgeInputButton" + std::to_string(digit);
    // Centres the ten keys around x 0: digit 0 lands at -4.95 and digit 9 at 4.95. The step of 1.1
    // leaves a gap of 0.1 between keys that are 1 wide.
    const float x = (static_cast<float>(digit) - 4.5f) * 1.1f;
    auto* key = Button<services::AgeInputButton>(name, &numbers->transform(), {x, 0, 0}, {1, 1, 1});
    auto* caption = LogoChild(name + "Caption", &key->transform(), {0, 0, -0.1f});
    auto* label = caption->AddComponent<kit::Label>();
    // A digit is the same in every language, so it is set as plain text instead of going through a
    // localisation key.
    label->text = std::to_string(digit);
    label->alignment = kit::TextAlignment::Center;
    key->_ageInputView = view;
    key->_number = digit;
  }

  auto* reset = StateButton<services::AgeResetButton>("AgeResetButton", &root->transform(), {-3, -2.5f, 0},
                                                      "FirstRun.Age.Reset");
  reset->_ageInputView = view;
  auto* accept = StateButton<services::AgeAcceptButton>("AgeAcceptButton", &root->transform(), {3, -2.5f, 0},
                                                        "FirstRun.Accept");
  // Reset acts on the view, but accept acts on the window. The window also gets a pointer back to
  // this button below, so the link runs both ways.
  accept->_windowVerifyAge = window;

  // Only the content root is switched off; the window component sits on the outer object, which
  // stays active.
  root->SetActive(false);
  window->_window = root;
  window->_ageInputView = view;
  window->_ageAcceptButton = accept;
  return window;
}

services::WindowAskForConsent* BuildConsentWindow(Transform* parent) {
  auto* go = LogoChild("ConsentWindow", parent);
  auto* window = go->AddComponent<services::WindowAskForConsent>();
  auto* root = LogoChild("ConsentWindowRoot", &go->transform());

  auto* question = Text("ConsentTitle", &root->transform(), {0, 2, 0}, "FirstRun.Consent.Title");
  auto* yes = Button<services::ButtonConsentResult>("ConsentYesButton", &root->transform(), {-2, -1, 0},
                                                    {2.2f, 0.9f, 1}, "FirstRun.Consent.Yes");
  yes->_windowAskForConsent = window;
  yes->_result = true;
  auto* no = Button<services::ButtonConsentResult>("ConsentNoButton", &root->transform(), {2, -1, 0},
                                                   {2.2f, 0.9f, 1}, "FirstRun.Consent.No");
  no->_windowAskForConsent = window;
  no->_result = false;
  // The question and both answers sit directly under the root beside the two answer pages, so all
  // three must be listed to switch the start page as a whole.
  window->_startPageObjs = {question, &yes->gameObject(), &no->gameObject()};

  // Each answer page has its own accept button, so the window cannot end unanswered.
  auto page = [&](const char* name, const char* key) {
    // Text and accept button are children of the page object, so switching that one object
    // switches the whole page. Both pages name their button "ConsentAcceptButton", so a search by
    // name has to start from the page.
    auto* p = LogoChild(name, &root->transform());
    Text(std::string(name) + "Text", &p->transform(), {0, 1, 0}, key);
    auto* accept = Button<services::ButtonAccept>("ConsentAcceptButton", &p->transform(), {0, -2, 0},
                                                  {2.2f, 0.9f, 1}, "FirstRun.Accept");
    accept->_logoWindow = window;
    return p;
  };
  // One entry is enough here, because the page object carries its own text and button.
  window->_agreePageObjs = {page("ConsentAgreePage", "FirstRun.Consent.Agreed")};
  window->_disagreePageObjs = {page("ConsentDisagreePage", "FirstRun.Consent.Disagreed")};
  window->_window = root;
  return window;
}

services::WindowsTermsOfUse* BuildTermsWindow(Transform* parent) {
  auto* go = LogoChild("TermsWindow", parent);
  auto* window = go->AddComponent<services::WindowsTermsOfUse>();
  auto* root = LogoChild("TermsWindowRoot", &go->transform());
  Text("TermsTitle", &root->transform(), {0, 3, 0}, "FirstRun.Terms.Title", 0.6f);
  Text("TermsBody", &root->transform(), {0, 1, 0}, "FirstRun.Terms.Body", 0.4f);
  // The two documents the body names, each a link behind the gate and the internet check.
  auto* privacy = Button<services::PrivacyPolicyUrlButton>("TermsPrivacyPolicyButton", &root->transform(), {-2.5f, -0.8f, 0},
                                                           {4, 0.8f, 1}, "Popup.Settings.PrivacyPolicy");
  auto* terms = Button<services::TermsOfUseUrlButton>("TermsOfUseButton", &root->transform(), {2.5f, -0.8f, 0},
                                                      {4, 0.8f, 1}, "Popup.Settings.TermsOfUse");
  // The first child is the caption that Button made from the key. The link button needs that label
  // itself, so these buttons must keep a key, and no other child may come before the caption; with
  // no children at all, front() would be undefined.
  privacy->_tmp = privacy->transform().children().front()->gameObject().GetComponent<kit::Label>();
  terms->_tmp = terms->transform().children().front()->gameObject().GetComponent<kit::Label>();
  auto* accept = Button<services::ButtonAccept>("TermsAcceptButton", &root->transform(), {0, -2.5f, 0},
                                                {2.2f, 0.9f, 1}, "FirstRun.Accept");
  // The same button type also closes the consent pages, so its window pointer has to accept both
  // kinds of window.
  accept->_logoWindow = window;
  window->_window = root;
  return window;
}

}  // namespace

void BuildLogoScene(engine::SceneBuilder&) {
  // The windows sit around z 0 and the camera at -10, so a smaller z is nearer to it; that is why
  // captions are placed at -0.1 in front of their faces.
  auto* cameraObject = LogoChild("LogoCamera", nullptr, {0, 0, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->cullingMask = 1u;  // the default layer; popups have their own camera

  auto* windows = LogoChild("FirstRunWindows", nullptr);
  auto* controller = windows->AddComponent<services::LogoController>();
  // Braced initialisers run from left to right, so the windows are created in the same order as
  // they are listed: logo, age, consent, terms. Moving an entry changes both orders.
  controller->_logoWindows = {
      BuildLogoWindow(&windows->transform()),
      BuildAgeWindow(&windows->transform()),
      BuildConsentWindow(&windows->transform()),
      BuildTermsWindow(&windows->transform()),
  };

  auto* loader = LogoChild("AutoLoader", nullptr)->AddComponent<services::AutoLoader>();
  // The loader depends on the controller, which therefore has to exist, with its windows filled
  // in, before this point.
  loader->_logoController = controller;

  // The app-wide back-key event lives from the first scene on; it keeps itself across loads.
  LogoChild("AndroidBackButton", nullptr)->AddComponent<core::AndroidBackButton>();
}

}  // namespace content
