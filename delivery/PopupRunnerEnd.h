#pragma once
#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "media/ParticleSystem.h"
#include "ui/PopupScreenWindow.h"

namespace plexa {
class ICrosspromoIconButton;
}
namespace core {
class IAnalyticsUserProperties;
}

namespace delivery {

class ClientConfigHolder;

/// The end-of-delivery popup: the client in a room with the delivered cake box in its hands,
/// and the button to go on. Showing it counts the delivery.
class PopupRunnerEnd : public ui::PopupScreenWindow {
 public:
  static constexpr const char* WellDoneVoice = "v_deliveryWellDone";
  static constexpr float TransitionButtonDelay = 2.5f;
  /// The delivered box is drawn on this layer, by the popup's own camera.
  static constexpr int BoxLayer = 10;

  std::vector<engine::Ref<engine::GameObject>> _roomBG;
  /// The popup's cross-promotion icon; may be empty.
  plexa::ICrosspromoIconButton* _crosspromoIconButton = nullptr;
  engine::Ref<engine::ParticleSystem> _stars;
  engine::Ref<engine::GameObject> _boxCaseWp;
  engine::Ref<engine::GameObject> _clientWP;
  engine::Ref<engine::GameObject> _transitionButton;

  /// Receives the close action from the popup's creation arguments.
  void Inject(di::Container& c) override;
  void Awake() override;

  void Init(std::function<void()> onCloseCallback) { _popupCloseCallback = std::move(onCloseCallback); }
  void SetPos(engine::Transform& box, engine::Transform& boxCase);
  engine::Transform* BoxWp() const { return _boxWp ? &_boxWp->transform() : nullptr; }

 protected:
  void OnShow(Action callback) override;
  void OnHide(Action callback) override;

 private:
  /// The figure, the face, the room and the count: once per popup.
  void ShowDelivery();
  void PutBoxIntoHands();

  ClientConfigHolder* _clientConfig = nullptr;
  di::Container* _diContainer = nullptr;
  core::IAnalyticsUserProperties* _analyticsUserProperties = nullptr;
  engine::Ref<engine::GameObject> _boxWp;
  std::function<void()> _popupCloseCallback;
  bool _deliveryShown = false;
};

}  // namespace delivery
