#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "core/LevelId.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/PopupArgs.h"
#include "ui/PopupId.h"

namespace core {
class LevelChanger;
}

namespace ui {

class AbstractPopupScreen;
class PopupCamera;
class PopupFactory;
class SoundManager;

/// The popup stack: one popup shown at a time, the ones beneath hidden; closing the top one
/// shows the one beneath again. Lives on the popups-camera object for the whole run.
class PopupManager : public engine::Behaviour {
 public:
  using Callback = std::function<void()>;

  static constexpr const char* MusicDuckTag = "bgmusic";

  /// Local z of the bottom popup; each popup above lies 5 nearer the camera.
  float popupsOffset = 80;
  engine::Ref<ui::PopupCamera> _popupCamera;

  void Inject(di::Container& c) override;
  void OnEnable() override;
  void OnDisable() override;

  /// Raised when a popup starts showing, also when a lower one shows again.
  engine::Sink<PopupId> OnPopupShow() { return engine::Sink<PopupId>(_onPopupShow); }
  /// Raised when a popup has hidden and stays on the stack beneath a new one.
  engine::Sink<PopupId> OnPopupHide() { return engine::Sink<PopupId>(_onPopupHide); }
  /// Raised when a closed popup has left the stack and the close callback has run.
  engine::Sink<PopupId> OnPopupClose() { return engine::Sink<PopupId>(_onPopupClose); }

  /// Scene-load start: every popup goes without events.
  virtual void StartLoad(core::LevelId levelId);
  /// Opens the popup; `callback` runs once it has shown. Nothing happens (and the callback
  /// never runs) before a factory has registered, or when the id has no row or template.
  /// Asked while the top popup is closing, it opens once that close has finished.
  virtual void ShowPopup(PopupId popupId, Callback callback, PopupArgs args);
  void ShowPopup(PopupId popupId, Callback callback = {}) { ShowPopup(popupId, std::move(callback), PopupArgs{}); }
  /// With extra injection arguments for the new popup, matched by type.
  template <class A, class... More>
  void ShowPopup(PopupId popupId, Callback callback, A arg, More... more) {
    ShowPopup(popupId, std::move(callback), PopupArgs::Of(std::move(arg), std::move(more)...));
  }
  /// Closes the top popup; `callback` runs after it has gone. Ignored on an empty stack and
  /// while the top popup is already closing.
  virtual void ClosePopup(Callback callback = {});
  /// Hides the top popup and keeps it on the stack.
  virtual void HidePopup(Callback callback = {});
  virtual void RemovePopupFromStack(int id);
  virtual void RemovePenultPopupFromStack();
  /// Removes every popup that is not shown.
  virtual void RemoveAllFromStack();

  bool IsAnyPopupsOpened() const { return !_popupsStack.empty(); }
  /// Whether this popup is being closed (not only hidden beneath a new one).
  bool IsClosing(const AbstractPopupScreen* popup) const { return popup && _closingPopup.get() == popup; }
  /// The top popup's id; `none` for an empty stack.
  PopupId LastPopupId() const;
  ui::PopupCamera* PopupCamera() const { return _popupCamera.get(); }
  /// The popups bottom first.
  std::vector<AbstractPopupScreen*> Popups() const;

  void RegisterFactory(PopupFactory* factory) { _popupFactory = factory; }
  /// Forgets the factory when it is the registered one.
  void UnregisterFactory(PopupFactory* factory) {
    if (_popupFactory == factory) _popupFactory = nullptr;
  }

 protected:
  /// Takes the closing popup off the stack and shows the one beneath, if any.
  virtual void ComleteClosePopup();

 private:
  struct PendingShow {
    PopupId popupId;
    Callback callback;
    PopupArgs args;
  };

  void CloseTop(engine::Ref<AbstractPopupScreen> popup, Callback callback);
  void ShowPending();
  void Raise(const engine::Event<PopupId>& e, const char* what, PopupId id) const;
  void DuckMusic(float volume);
  void SetInputEnabled(bool value);
  AbstractPopupScreen* Top() const;

  engine::Event<PopupId> _onPopupShow;
  engine::Event<PopupId> _onPopupHide;
  engine::Event<PopupId> _onPopupClose;

  core::LevelChanger* _levelCanger = nullptr;
  engine::Ref<SoundManager> _soundManager;
  std::vector<engine::Ref<AbstractPopupScreen>> _popupsStack;
  PopupFactory* _popupFactory = nullptr;
  // The popup whose close is under way; a second close of it is ignored.
  engine::Ref<AbstractPopupScreen> _closingPopup;
  // Shows asked for while the top popup was closing, in order; they open when it has gone.
  std::vector<PendingShow> _showsAfterClose;
  engine::Connection _startLoad;
};

}  // namespace ui
