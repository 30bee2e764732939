/*
 * Runs the popup stack through shows and hides that finish in callbacks. ShowPopup hides a shown
 * top first and calls itself again when that is done; ClosePopup marks the top in _closingPopup,
 * hides it, then destroys it and shows the one beneath. Shows requested during a close wait in
 * _showsAfterClose until the close finishes or is called off. A scene load empties all of this, so
 * late callbacks check that their popup still counts.
 */
#include "ui/PopupManager.h"

#include <algorithm>

#include "core/LevelChanger.h"
#include "di/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/AbstractPopupScreen.h"
#include "ui/PopupCamera.h"
#include "ui/PopupFactory.h"
#include "ui/PopupScreenWindowWithCloseConfirmation.h"
#include "ui/SoundKeyType.h"
#include "ui/SoundManager.h"

namespace ui {

namespace {

// A popup whose scene load has begun (or that is gone) takes no further part: its late
// animation ends must not raise events or run callbacks.
bool Live(const engine::Ref<AbstractPopupScreen>& popup) {
  AbstractPopupScreen* p = popup.get();
  return p && !p->destroyPending() && !p->gameObject().destroyPending();
}

}  // namespace

void PopupManager::Inject(di::Container& c) {
  _levelCanger = &c.Resolve<core::LevelChanger>();
  _soundManager = c.TryResolve<SoundManager>();
}

void PopupManager::OnEnable() {
  if (_levelCanger)
    _startLoad = _levelCanger->OnStartLoad().Subscribe([this](core::LevelId level) { StartLoad(level); });
  if (ui::PopupCamera* cam = PopupCamera()) cam->CameraEnabled(false);
}

void PopupManager::OnDisable() { _startLoad.Disconnect(); }

AbstractPopupScreen* PopupManager::Top() const { return _popupsStack.empty() ? nullptr : _popupsStack.back().get(); }

PopupId PopupManager::LastPopupId() const {
  AbstractPopupScreen* top = Top();
  return top ? top->PopupData().PopupId : PopupId::none;
}

std::vector<AbstractPopupScreen*> PopupManager::Popups() const {
  std::vector<AbstractPopupScreen*> out;
  for (auto& p : _popupsStack)
    if (AbstractPopupScreen* s = p.get()) out.push_back(s);
  return out;
}

void PopupManager::SetInputEnabled(bool value) {
  if (ui::PopupCamera* cam = PopupCamera()) cam->InputEnabled(value);
}

void PopupManager::Raise(const engine::Event<PopupId>& e, const char* what, PopupId id) const {
  engine::Log::Trace("popup", std::string(what) + " " + PopupIdName(id));
  e.Raise(id);
}

void PopupManager::DuckMusic(float volume) {
  if (SoundManager* sound = _soundManager.get())
    sound->ChangeSoundVolume(SoundKeyType::tag, MusicDuckTag, volume, 0.1f);
}

void PopupManager::ShowPopup(PopupId popupId, Callback callback, PopupArgs args) {
  if (!_popupFactory) return;
  // Found out before the shown popup is hidden: a bad id must leave the stack as it was.
  const PopupData* row = _popupFactory->GetPopupData(popupId);
  if (!row || !_popupFactory->FindTemplate(*row)) return;

  // Hiding a closing popup would do nothing, and this show would be lost with it.
  if (AbstractPopupScreen* top = Top(); top && top == _closingPopup.get()) {
    _showsAfterClose.push_back({popupId, std::move(callback), std::move(args)});
    return;
  }

  if (AbstractPopupScreen* top = Top(); top && top->IsShown()) {
    DuckMusic(0.5f);
    // Opening B over a shown A takes two passes: this one hides A and keeps the request, and the
    // hide callback calls ShowPopup again to create B.
    HidePopup([this, popupId, callback = std::move(callback), args = std::move(args)]() mutable {
      ShowPopup(popupId, std::move(callback), std::move(args));
    });
    return;
  }

  const PopupData data = *row;
  AbstractPopupScreen* screen = _popupFactory->Create(data, args);
  if (!screen) {
    // A template without a screen is only found out when made; bring back what was hidden for it.
    if (AbstractPopupScreen* top = Top(); top && !top->IsShown() && !_closingPopup) {
      SetInputEnabled(false);
      top->gameObject().SetActive(true);
      top->Show(top->PopupData(), [this] { SetInputEnabled(true); });
      Raise(_onPopupShow, "show", top->PopupData().PopupId);
    }
    return;
  }

  _popupsStack.emplace_back(screen);
  const float index = static_cast<float>(_popupsStack.size() - 1);
  // With the default offset of 80 the popups lie at z 80, 75, 70 and so on upwards.
  screen->transform().SetLocalPosition({0, 0, popupsOffset - 5 * index});

  ui::PopupCamera* cam = PopupCamera();
  if (cam) {
    cam->CameraEnabled(true);
    cam->InputEnabled(false);
    if (screen->Settings().PopupType() == PopupType::window) cam->ShowDummy();
    // ShowDummy has already done this for a window; the other types get no dimmer but must block
    // as well.
    cam->BlockColliderEnabled(true);
  }

  // Captured as a Ref and not as a raw pointer, so a late callback can tell that the popup has
  // gone.
  engine::Ref<AbstractPopupScreen> ref(screen);
  screen->Show(data, [this, ref, callback = std::move(callback)] {
    if (!Live(ref)) return;
    if (callback) callback();
    SetInputEnabled(true);
  });
  Raise(_onPopupShow, "show", popupId);
  DuckMusic(0.5f);
}

void PopupManager::HidePopup(Callback callback) {
  AbstractPopupScreen* top = Top();
  if (!top) return;
  // The popup is leaving for good; hiding it as well would finish its close twice.
  if (_closingPopup == top) return;
  SetInputEnabled(false);
  engine::Ref<AbstractPopupScreen> ref(top);
  top->Hide([this, ref, callback = std::move(callback)] {
    if (!Live(ref)) return;
    ref->gameObject().SetActive(false);
    // Runs before the hide event, so when a new popup takes over, its show event is raised ahead
    // of this one's hide event.
    if (callback) callback();
    Raise(_onPopupHide, "hide", ref->PopupData().PopupId);
    SetInputEnabled(true);
  });
}

void PopupManager::ClosePopup(Callback callback) {
  AbstractPopupScreen* top = Top();
  if (!top) return;
  if (_closingPopup == top) return;  // two back presses within one hide
  // Set before the question or the hide begins, because ShowPopup, HidePopup and a second
  // ClosePopup test it from now on.
  _closingPopup = top;
  SetInputEnabled(false);
  engine::Ref<AbstractPopupScreen> ref(top);
  if (auto* confirming = dynamic_cast<PopupScreenWindowWithCloseConfirmation*>(top)) {
    // This kind of popup can refuse to close: the first callback goes on to hide it, the second
    // lifts the closing mark and opens the shows that were waiting.
    confirming->AskToClosePopup(
        [this, ref, callback] {
          if (Live(ref) && _closingPopup == ref) CloseTop(ref, callback);
        },
        [this, ref] {
          if (_closingPopup == ref) _closingPopup.reset();
          SetInputEnabled(true);
          ShowPending();
        });
    return;
  }
  CloseTop(ref, std::move(callback));
}

void PopupManager::CloseTop(engine::Ref<AbstractPopupScreen> popup, Callback callback) {
  // Read before the hide, because the close event is raised after the popup has been passed to
  // Destroy.
  const PopupId id = popup->PopupData().PopupId;
  popup->Hide([this, popup, id, callback = std::move(callback)] {
    // A scene load during the hide resets _closingPopup, and this callback then does nothing.
    if (!Live(popup) || _closingPopup != popup) return;
    // The stack and the closing mark are settled first, so the callback may itself open or close
    // popups; waiting shows come last, after the close event.
    ComleteClosePopup();
    if (callback) callback();
    Raise(_onPopupClose, "close", id);
    SetInputEnabled(true);
    ShowPending();
  });
}

void PopupManager::ShowPending() {
  // Taken out of the member first, since a ShowPopup in the loop may queue a request again.
  std::vector<PendingShow> pending = std::move(_showsAfterClose);
  _showsAfterClose.clear();
  for (PendingShow& show : pending) ShowPopup(show.popupId, std::move(show.callback), std::move(show.args));
}

void PopupManager::ComleteClosePopup() {
  AbstractPopupScreen* closing = _closingPopup.get();
  _closingPopup.reset();
  if (!closing || _popupsStack.empty()) return;
  // Searched for instead of popped, as the Remove methods can change the stack while the hide
  // runs.
  auto it = std::find_if(_popupsStack.begin(), _popupsStack.end(),
                         [closing](const engine::Ref<AbstractPopupScreen>& p) { return p.get() == closing; });
  if (it == _popupsStack.end()) return;
  _popupsStack.erase(it);
  engine::Destroy(closing->gameObject());

  ui::PopupCamera* cam = PopupCamera();
  if (AbstractPopupScreen* top = Top()) {
    SetInputEnabled(false);
    top->gameObject().SetActive(true);
    top->Show(top->PopupData(), [this] { SetInputEnabled(true); });
    Raise(_onPopupShow, "show", top->PopupData().PopupId);
    // A window beneath keeps the dimmer; another type loses it but still blocks, hence true.
    if (cam && top->Settings().PopupType() != PopupType::window) cam->HideDummy(true);
    return;
  }
  if (cam) {
    cam->HideDummy(false);
    cam->CameraEnabled(false);
    // HideDummy may leave the collider on until its fade ends, so it is turned off here at once.
    cam->BlockColliderEnabled(false);
  }
  DuckMusic(1.0f);
}

void PopupManager::StartLoad(core::LevelId) {
  for (auto& popup : _popupsStack)
    if (AbstractPopupScreen* p = popup.get(); p && !p->gameObject().destroyPending()) engine::Destroy(p->gameObject());
  _popupsStack.clear();
  _closingPopup.reset();
  _showsAfterClose.clear();
  if (ui::PopupCamera* cam = PopupCamera()) {
    cam->HideDummy(false);
    cam->BlockColliderEnabled(false);
    // The show and hide callbacks that would turn input back on are stopped by Live() from now on,
    // so it is done here.
    cam->InputEnabled(true);
  }
}

void PopupManager::RemovePopupFromStack(int id) {
  if (id < 0 || id >= static_cast<int>(_popupsStack.size())) return;
  AbstractPopupScreen* p = _popupsStack[static_cast<size_t>(id)].get();
  _popupsStack.erase(_popupsStack.begin() + id);
  if (p) engine::Destroy(p->gameObject());
}

// With 3 popups this is index 1; with a single one it is -1, which RemovePopupFromStack ignores.
void PopupManager::RemovePenultPopupFromStack() { RemovePopupFromStack(static_cast<int>(_popupsStack.size()) - 2); }

void PopupManager::RemoveAllFromStack() {
  // The index advances only past shown popups, because an erase moves the next entry into slot i.
  // Entries whose popup has already gone are erased too.
  for (size_t i = 0; i < _popupsStack.size();) {
    AbstractPopupScreen* p = _popupsStack[i].get();
    if (p && p->IsShown()) {
      ++i;
      continue;
    }
    _popupsStack.erase(_popupsStack.begin() + static_cast<long>(i));
    if (p) engine::Destroy(p->gameObject());
  }
}

}  // namespace ui
