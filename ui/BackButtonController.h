#pragma once
#include "di/Lifecycle.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace di {
class Container;
}
namespace kit {
class UIItem;
}
namespace core {
class IBackButtonListiner;
class LevelChanger;
}  // namespace core

namespace ui {

class PopupManager;

/// Routes each back-key release of its scene to one receiver: an active cross-promotion ad
/// view, else (unless a change behind the load screen runs) the top popup, else the scene's
/// back button, else its close-app button. One per scene, bound by a back-button installer.
class BackButtonController : public di::IInitializable, public di::ITickable, public di::IDisposable {
 public:
  using Interfaces = di::Interfaces<di::IInitializable, di::ITickable, di::IDisposable>;

  static constexpr const char* CrosspromoAdViewId = "CrosspromoAdView";
  static constexpr const char* BackButtonId = "BackButton";
  static constexpr const char* CloseAppButtonId = "CloseAppButton";

  virtual ~BackButtonController() = default;

  /// Subclasses that override it call this one too.
  virtual void Inject(di::Container& c);

  void Initialize() override;
  void Dispose() override;
  void Tick() final;

  /// The route of one press; first match wins.
  virtual void OnBackButtonPressed();

  bool IsSceneLoading() const { return _isSceneLoading; }

 protected:
  core::LevelChanger* _levelChanger = nullptr;
  engine::Ref<PopupManager> _popupManager;
  engine::Ref<kit::UIItem> _backButton;
  engine::Ref<kit::UIItem> _closeAppButton;
  core::IBackButtonListiner* _crosspromoAdView = nullptr;
  bool _isSceneLoading = false;

 private:
  engine::Connection _loadScreenShow;
  engine::Connection _loadScreenHide;
};

}  // namespace ui
