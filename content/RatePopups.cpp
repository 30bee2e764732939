/*
 * Builds three popups in code as object trees and registers each builder under its path. A builder
 * creates a root with the popup component first, since the window, pages and buttons made after it
 * are wired to that pointer. Clicks reach the popup in one of two ways: a button component holds a
 * pointer to the popup or its page, or an ActionButton runs a callback that calls the popup. Views
 * that share one place in the window are built in full, and the one not shown at first is switched
 * off.
 */
#include "content/RatePopups.h"

#include <string>

#include "content/ActionButton.h"
#include "content/PopupContent.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "kit/Label.h"
#include "kit/Sprite.h"
#include "kit/UIItem.h"
#include "physics/Collider.h"
#include "services/BaseRatePopup.h"
#include "services/FeedbackPage.h"
#include "services/PopupPush.h"
#include "services/PopupRate.h"
#include "services/PopupRateSmileButton.h"
#include "services/PopupRateStarButton.h"
#include "services/RatePage.h"
#include "services/RatePopupCloseButton.h"
#include "services/RatePopupSendButton.h"
#include "services/RatePopupSmileButton.h"
#include "ui/PopupType.h"
#include "ui/RichTextInput.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

/// A touch area with a face on the popups layer, holding the button component B.
template <class B>
B* PopupButton(const std::string& name, Transform* parent, Vector3 pos, Vector3 size, const std::string& key = {}) {
  // The touch box and the face take the same x and y from `size`, so the visible area is also the
  // touchable one. B goes on last, when the collider, item, face and caption are already in place.
  // A caption is made when a key is given, at 40% of the button's height: 0.4 for a button 1 high,
  // 0.48 for one 1.2 high.
  GameObject* go = MakePopupObject(name, parent, pos);
  go->AddComponent<engine::BoxCollider>()->SetSize({size.x, size.y, 1});
  go->AddComponent<kit::UIItem>();
  go->AddComponent<kit::Sprite>()->scale = {size.x, size.y, 1};
  if (!key.empty()) MakePopupText(name + "Caption", &go->transform(), {0, 0, -0.1f}, key, size.y * 0.4f);
  return go->AddComponent<B>();
}

/// The sliding window of a window popup, with its back.
GameObject* Window(ui::PopupScreenWindow& screen, GameObject* root, Vector3 size) {
  // `screen` is the popup component already added to `root`; this fills its window fields. Callers
  // hang their content under the returned object, not under `root`, so that it moves with the
  // window. The back lies at z 0.1, behind content placed at 0.
  GameObject* window = MakePopupObject("Window", &root->transform());
  MakePopupObject("WindowBack", &window->transform(), {0, 0, 0.1f})->AddComponent<kit::Sprite>()->scale = size;
  screen._settings._popupType = ui::PopupType::window;
  screen._window = window;
  screen._isShowSound = true;
  screen._isHideSound = true;
  return window;
}

/// A text field showing what is typed in `label`, with a placeholder while it is empty.
ui::RichTextInput* TextField(Transform* parent, Vector3 pos, kit::Label*& label) {
  // `label` is an output: whatever the caller passed in is replaced by the label made here. No key
  // is passed to PopupButton, so the field gets no caption; the placeholder takes that spot, with
  // the same font size as the typed text.
  auto* field = PopupButton<ui::RichTextInput>("UserText", parent, pos, {6, 1.6f, 1});
  label = field->gameObject().AddComponent<kit::Label>();
  label->alignment = kit::TextAlignment::Center;
  label->fontSize = 0.4f;
  field->_inputField = label;
  field->_emptyDisplayText = MakePopupText("Placeholder", &field->transform(), {0, 0, -0.1f}, "Popup.Rate.Placeholder", 0.4f);
  return field;
}

// The smiles and the feedback form are siblings under the window, so one can be switched off
// without touching the other. The popup's own fields are filled at the end, when the objects they
// point to exist.
GameObject* BuildRatePopup(Transform* parent) {
  GameObject* root = MakePopupObject("PopupRate", parent);
  auto* popup = root->AddComponent<services::PopupRate>();
  GameObject* window = Window(*popup, root, {11, 7, 1});

  // Smiles from the saddest (1) to the happiest (5), left to right.
  GameObject* smiles = MakePopupObject("Smiles", &window->transform());
  MakePopupText("RateTitle", &smiles->transform(), {0, 2, 0}, "Popup.Rate.Title", 0.6f);
  // Centres step by 2.2 around the middle: rate 1 at -4.4, rate 3 at 0, rate 5 at 4.4. With faces
  // 1.8 wide that leaves gaps of 0.4, and the outer edges at ±5.3 stay inside the window's half
  // width of 5.5.
  for (int rate = 1; rate <= 5; ++rate) {
    auto* smile = PopupButton<services::PopupRateSmileButton>("SmileButton" + std::to_string(rate), &smiles->transform(),
                                                              {-4.4f + 2.2f * static_cast<float>(rate - 1), 0, 0}, {1.8f, 1.8f, 1});
    smile->_popupRate = popup;
    smile->_rate = rate;
  }

  // The star mode: five stars lit up to the rating. Built, never switched on.
  GameObject* stars = MakePopupObject("Stars", &window->transform(), {0, -2, 0});
  // The loop must run in rating order, because `_stars` is filled by appending: the star for rate
  // N ends up at index N - 1.
  for (int rate = 1; rate <= 5; ++rate) {
    auto* star = PopupButton<services::PopupRateStarButton>("StarButton" + std::to_string(rate), &stars->transform(),
                                                            {-4.4f + 2.2f * static_cast<float>(rate - 1), 0, 0}, {1.5f, 1.5f, 1});
    star->_popupRate = popup;
    star->_rate = rate;
    star->_activeStar = MakePopupObject("ActiveStar", &star->transform(), {0, 0, -0.05f})->AddComponent<engine::SpriteRenderer>();
    popup->_stars.emplace_back(star);
  }
  stars->SetActive(false);

  // The form's title takes the same place as the smiles' title, so the two groups can't be shown
  // together; the form therefore starts switched off.
  GameObject* form = MakePopupObject("Feedback", &window->transform());
  MakePopupText("FeedbackTitle", &form->transform(), {0, 2, 0}, "Popup.Rate.FeedbackTitle", 0.6f);
  kit::Label* typed = nullptr;
  TextField(&form->transform(), {0, 0.2f, 0}, typed);
  auto* send = PopupButton<ActionButton>("SendButton", &form->transform(), {0, -2, 0}, {3, 1, 1}, "Popup.Rate.Send");
  // The callbacks hold a Ref and test it on each click, so a click that finds no popup behind it
  // does nothing.
  engine::Ref<services::PopupRate> target(popup);
  send->_onClick = [target] {
    if (auto* p = target.get()) p->SendFeedback();
  };
  // It grows in a second after the form opens.
  send->transform().SetLocalScale({0, 0, 0});
  form->SetActive(false);

  // A child of the window and of neither group, so it stays when smiles give way to the form. At z
  // -1 it lies in front of both. Its box spans x 4.25 to 5.75, a little over the window's right
  // edge at 5.5.
  auto* close = PopupButton<ActionButton>("CloseButton", &window->transform(), {5, 3, -1}, {1.5f, 1.5f, 1});
  close->_onClick = [target] {
    if (auto* p = target.get()) p->ClosePopup();
  };
  popup->_closeButton = &close->gameObject();
  popup->_smilesParent = smiles;
  popup->_feedbackObject = form;
  popup->_userText = typed;
  popup->_sendFeedbackButton = &send->gameObject();
  return root;
}

/// A page's scaled body with its captions.
template <class Page>
Page* MakePage(const char* name, Transform* parent, const char* titleKey) {
  // The body is the first entry of `_scaledObjects`. Callers fetch it with front() and attach
  // their buttons to it, so these scale together with the title; keep it first if more objects are
  // added.
  GameObject* go = MakePopupObject(name, parent);
  auto* page = go->AddComponent<Page>();
  GameObject* body = MakePopupObject("Body", &go->transform());
  page->_scaledObjects.emplace_back(body);
  GameObject* title = MakePopupText("Title", &body->transform(), {0, 2, 0}, titleKey, 0.6f);
  page->_labels.emplace_back(title->GetComponent<kit::Label>());
  return page;
}

// Unlike the smile popup, the buttons on the pages here point to their page, and the popup holds
// the two pages. Just the close button points to the popup itself.
GameObject* BuildBaseRatePopup(Transform* parent) {
  GameObject* root = MakePopupObject("BaseRatePopup", parent);
  auto* popup = root->AddComponent<services::BaseRatePopup>();
  GameObject* window = Window(*popup, root, {11, 7, 1});

  auto* rate = MakePage<services::RatePage>("RatePage", &window->transform(), "Popup.Rate.Title");
  Transform* rateBody = &rate->_scaledObjects.front()->transform();
  for (auto [name, value, x] : {std::tuple{"GoodButton", services::RatePopupSmileButton::Rate::Good, 2.0f},
                                std::tuple{"BadButton", services::RatePopupSmileButton::Rate::Bad, -2.0f}}) {
    auto* smile = PopupButton<services::RatePopupSmileButton>(name, rateBody, {x, 0, 0}, {2, 2, 1});
    smile->_ratePage = rate;
    smile->_rate = value;
  }

  auto* feedback = MakePage<services::FeedbackPage>("FeedbackPage", &window->transform(), "Popup.Rate.FeedbackTitle");
  Transform* feedbackBody = &feedback->_scaledObjects.front()->transform();
  kit::Label* typed = nullptr;
  // This page keeps the input component, whereas PopupRate keeps the label with the text; `typed`
  // is here only to satisfy the parameter.
  feedback->_inputField = TextField(feedbackBody, {0, 0.2f, 0}, typed);
  auto* send = PopupButton<services::RatePopupSendButton>("SendButton", feedbackBody, {0, -2, 0}, {3, 1, 1}, "Popup.Rate.Send");
  send->_feedbackPage = feedback;
  feedback->gameObject().SetActive(false);

  auto* close = PopupButton<services::RatePopupCloseButton>("CloseButton", &window->transform(), {5, 3, -1}, {1.5f, 1.5f, 1});
  close->_ratePopup = popup;
  popup->_closeButton = &close->gameObject();
  popup->_ratePage = rate;
  popup->_feedbackPage = feedback;
  return root;
}

// Two answers and no close button are built here. Both buttons are 3 wide and centred at x 2 and
// -2, which leaves a gap of 1 between them.
GameObject* BuildPushPopup(Transform* parent) {
  GameObject* root = MakePopupObject("PopupPush", parent);
  auto* popup = root->AddComponent<services::PopupPush>();
  GameObject* window = Window(*popup, root, {10, 6, 1});
  MakePopupText("PushTitle", &window->transform(), {0, 1.5f, 0}, "Popup.Push.Title", 0.5f);
  engine::Ref<services::PopupPush> target(popup);
  auto* yes = PopupButton<ActionButton>("ConfirmButton", &window->transform(), {2, -1.5f, 0}, {3, 1.2f, 1}, "Popup.Push.Yes");
  yes->_onClick = [target] {
    if (auto* p = target.get()) p->Confirm();
  };
  auto* no = PopupButton<ActionButton>("NotConfirmButton", &window->transform(), {-2, -1.5f, 0}, {3, 1.2f, 1}, "Popup.Push.No");
  no->_onClick = [target] {
    if (auto* p = target.get()) p->NotConfirm();
  };
  return root;
}

}  // namespace

// Each template's name matches the name its builder gives the root object; rename the two
// together.
void RegisterRatePopups() {
  engine::Templates::Register(kRatePopupPath, engine::Template{"PopupRate", BuildRatePopup});
  engine::Templates::Register(kBaseRatePopupPath, engine::Template{"BaseRatePopup", BuildBaseRatePopup});
  engine::Templates::Register(kPushPopupPath, engine::Template{"PopupPush", BuildPushPopup});
}

}  // namespace content
