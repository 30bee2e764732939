#pragma once
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "factory/FactoryBasePanelParts.h"
#include "factory/FactoryDecorsId.h"
#include "factory/FactoryGamePhase.h"

namespace core {
class IContentService;
}
namespace di {
class Container;
}
namespace ui {
class SoundManager;
}

namespace factory {

class DecorsConfigHolder;
class FactoryGamePanelDecor;
class FactoryGamePanelDecorFragment;

/// A decor piece: dragged from its panel slot onto the cake, where it stays. Dropped
/// elsewhere it vanishes; tapped on the cake it is taken off again. Its object needs a
/// UIItem, a DragItem and a box collider.
class FactoryPanelPartDecor : public FactoryBasePanelParts {
 public:
  FactoryDecorsId _decorId = FactoryDecorsId::decor1;
  /// The part scaled up while dragged.
  engine::Ref<engine::GameObject> _scaledTransform;
  /// The box collider's size once the piece sits on the cake.
  engine::Vector3 _onPlaceColliderSize{1, 1, 1};
  /// Switched off once the piece sits on the cake.
  std::vector<engine::Ref<engine::GameObject>> _onPlaceOffObjects;
  engine::Ref<engine::GameObject> _lockObject;

  FactoryPanelPartDecor() { _gamePhase = FactoryGamePhase::decor; }

  static constexpr float ScaleTime = 0.2f;
  static constexpr const char* PressedSound = "s_gamebuttonPressed";
  static constexpr const char* ReleasedSound = "s_gamebuttonAction";

  void Inject(di::Container& c) override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  FactoryDecorsId DecorId() const { return _decorId; }
  /// Set on the copies order previews make.
  bool IsRequestCopy() const { return _isRequestCopy; }
  void SetIsRequestCopy(bool value) { _isRequestCopy = value; }
  void SetDecorFragment(FactoryGamePanelDecorFragment* decorFragment);
  FactoryGamePanelDecorFragment* DecorFragment() const { return _decorFragment.get(); }
  bool OnPlace() const { return _onPlace; }

  /// Not locked by progress.
  bool IsAvailable() const;
  /// Shows the lock marker while locked and makes the piece touchable.
  void RefreshState();
  /// Freezes the piece: no more phase changes heard, no more touches.
  void DisableDecor(FactoryGamePhase gamePhase);

 protected:
  void Action() override;
  void Released() override;
  void StartDrag() override;
  void EndDrag() override;
  /// Only while the piece's phase works.
  bool FindTarget() override;
  void OnTargetPlace(FactoryCake& cake) override;
  void GoToOriginPosStart() override;

 private:
  /// The piece's phase is current and working.
  bool PhaseWorks() const;
  FactoryGamePanelDecor* Panel() const;
  void PlaySfx(const char* key);

  engine::Ref<ui::SoundManager> _soundManager;
  // Absent on copies made without injection (order previews).
  core::IContentService* _contentService = nullptr;
  const DecorsConfigHolder* _decorsConfig = nullptr;
  engine::Vector3 _startScale{1, 1, 1};
  engine::Ref<FactoryGamePanelDecorFragment> _decorFragment;
  bool _onPlace = false;
  bool _isRequestCopy = false;
  engine::Connection _phaseChange;
  engine::Connection _unlockAll;
};

}  // namespace factory
