/*
 * Stages the end of a delivery. The first show builds the scene through ShowDelivery, which places
 * the client figure, picks a room and raises the cake count; later shows only replay the window
 * and button animations. The box moves into the figure's hands when the window tween starts, using
 * the hand point ShowDelivery stored in `_boxWp`. Hiding scales the window out and runs the stored
 * close action only when the popup is really closing.
 */
#include "delivery/PopupRunnerEnd.h"

#include <string>

#include "core/CakeCount.h"
#include "core/DeviceInfo.h"
#include "core/GameObjectExtensions.h"
#include "core/IAnalyticsUserProperties.h"
#include "delivery/ClientConfigHolder.h"
#include "delivery/ClientController.h"
#include "delivery/GnashlingController.h"
#include "delivery/WindowScale.h"
#include "di/Container.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "factory/CakeboxController.h"
#include "factory/StaticData.h"
#include "plexa/ICrosspromoIconButton.h"
#include "tween/Shortcuts.h"
#include "ui/PopupManager.h"
#include "ui/SoundManager.h"

namespace delivery {

using factory::StaticData;

void PopupRunnerEnd::Inject(di::Container& c) {
  PopupScreenWindow::Inject(c);
  _clientConfig = c.TryResolve<ClientConfigHolder>();
  // Kept because the figure is instantiated later, on the first show, and needs the container
  // then.
  _diContainer = &c;
  _analyticsUserProperties = c.TryResolve<core::IAnalyticsUserProperties>();
  // The close action is optional. Init takes it by value, so the popup keeps its own copy.
  if (auto* close = c.TryResolve<std::function<void()>>()) Init(*close);
}

void PopupRunnerEnd::Awake() {
  PopupScreenWindow::Awake();
  if (core::DeviceInfo::DeviceType() == core::DeviceType::phone) transform().SetLocalScale({1.2f, 1.2f, 1});
}

void PopupRunnerEnd::OnShow(Action callback) {
  if (_crosspromoIconButton) _crosspromoIconButton->CheckForShow();
  // Shown again after a popup above it closed: the delivery was counted already.
  const bool first = !_deliveryShown;
  // Must come before the window tween below: PutBoxIntoHands, run from its OnStart, reads the hand
  // point set here.
  if (first) ShowDelivery();
  if (engine::GameObject* window = _window.get()) {
    // The callback waits for the end of this scaling; with no window it is called at once instead,
    // so the caller gets its answer either way.
    tween::Scale(window->transform(), 1.0f, _showTime)
        .SetEase(_showEase)
        .OnStart([this, first] {
          if (first) PutBoxIntoHands();
        })
        .OnComplete([callback = std::move(callback)] {
          if (callback) callback();
        });
  } else if (callback) {
    callback();
  }
  // Starts after 2.5 s and grows for 0.3 s, so the button is at full size about 2.8 s after the
  // show.
  if (engine::GameObject* button = _transitionButton.get())
    tween::Scale(button->transform(), engine::Vector3{1.3f, 1.3f, 1}, 0.3f)
        .SetEase(tween::Ease::OutBack)
        .SetDelay(TransitionButtonDelay);
}

void PopupRunnerEnd::ShowDelivery() {
  // Set first, so a later OnShow skips this method and the delivery is counted once.
  _deliveryShown = true;
  ClientController* figure = nullptr;
  if (ClientConfig* row = _clientConfig ? _clientConfig->Find(StaticData::Current().ChoosenClient) : nullptr; row && _diContainer)
    figure = row->InstantiateClientOnWinPopup(*_diContainer, _clientWP ? &_clientWP->transform() : nullptr);
  if (_soundManager) _soundManager->PlayVoice(WellDoneVoice, "", {});
  // The Gnashlings figure carries several faces: all are switched off, then those matching the
  // chosen id are switched on. An id of none is first replaced by red, and that is written back to
  // the shared data.
  if (figure && StaticData::Current().ChoosenClient == core::ClientsId::Gnashlings) {
    auto faces = figure->gameObject().GetComponentsInChildren<GnashlingController>(true);
    for (GnashlingController* face : faces) face->gameObject().SetActive(false);
    if (StaticData::Current().GnashlingId == core::GnashlingsId::none) StaticData::Current().GnashlingId = core::GnashlingsId::red;
    for (GnashlingController* face : faces)
      if (face->GnashlingId() == StaticData::Current().GnashlingId) face->gameObject().SetActive(true);
  }
  // With no figure or no cake point this stays null, and BoxWp then makes PutBoxIntoHands and
  // SetPos skip their work on the hands.
  engine::Transform* wp = figure ? figure->CakeWP() : nullptr;
  _boxWp = wp ? &wp->gameObject() : nullptr;
  // An empty list would give no valid index to pick. Every room is hidden first so that only the
  // picked one shows.
  if (!_roomBG.empty()) {
    for (auto& room : _roomBG)
      if (room) room->SetActive(false);
    if (auto& room = _roomBG[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_roomBG.size())))]) room->SetActive(true);
  }
  if (engine::ParticleSystem* stars = _stars.get(); stars && wp) {
    // Read before the reparenting: the stars move to the hand point's x and y but keep their
    // authored local depth.
    const float z = stars->transform().localPosition().z;
    stars->transform().SetParent(wp, false);
    stars->transform().SetLocalPosition({0, 0, z});
  }
  // Raised before the analytics property is set, so the property carries the count including this
  // delivery.
  core::CakeCount::Increment();
  StaticData::Current().SmallCycleCompleted = true;
  if (_analyticsUserProperties)
    _analyticsUserProperties->SetPropertyValue(core::AnalyticsUserPropertyId::CycleNumber,
                                               std::to_string(core::CakeCount::Value()));
}

void PopupRunnerEnd::PutBoxIntoHands() {
  // A delivery flown from the city has no box; the count still grows.
  factory::CakeboxController* box = factory::CakeboxController::CakeBoxController();
  engine::Transform* hands = BoxWp();
  if (!box || !hands) return;
  // The parent comes first, because the position, scale and rotation that follow are all relative
  // to the hands.
  box->transform().SetParent(hands, false);
  box->transform().SetLocalPosition({0, 0, -5});
  box->transform().SetLocalScale({1, 1, 1});
  tween::LocalRotate(box->transform(), {0, 0, 0}, 0.01f);
  if (engine::GameObject* lid = box->BoxTop()) lid->SetActive(false);
  core::GameObjectExtensions::SetLayerRecursively(box->gameObject(), BoxLayer);
}

void PopupRunnerEnd::OnHide(Action callback) {
  // Hidden beneath another popup, it stays: only its close leaves for the main menu.
  std::function<void()> close;
  // Decided and copied now, at the start of the hide, not when the animation ends.
  if (_popupManager && _popupManager->IsClosing(this)) close = _popupCloseCallback;
  // The order matters: the hide is reported to its caller before the close action runs.
  auto finish = [callback = std::move(callback), close = std::move(close)] {
    if (callback) callback();
    if (close) close();
  };
  ScaleWindowOut(_window.get(), _hideTime, _hideEase, std::move(finish));
}

// Flies the box to the hand point's world position and scale in half a second, while the case is
// reparented to its own point and slides to that point's origin. Either half is skipped when its
// point is absent.
void PopupRunnerEnd::SetPos(engine::Transform& box, engine::Transform& boxCase) {
  if (engine::ParticleSystem* stars = _stars.get()) stars->Play();
  if (engine::Transform* wp = BoxWp()) {
    tween::Move(box, wp->position(), 0.5f);
    tween::Scale(box, wp->localScale(), 0.5f);
  }
  if (engine::GameObject* caseWp = _boxCaseWp.get()) {
    boxCase.SetParent(&caseWp->transform());
    tween::LocalMove(boxCase, {}, 0.5f);
    tween::Scale(boxCase, 1.0f, 0.5f);
  }
}

}  // namespace delivery
