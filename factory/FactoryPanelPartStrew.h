#pragma once
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "factory/FactoryBasePanelParts.h"
#include "factory/FactoryStrewsId.h"

namespace core {
class IContentService;
}
namespace engine {
class ParticleSystem;
}
namespace ui {
class SoundManager;
}

namespace factory {

class StrewsConfigHolder;

/// A strew jar of the strew panel: dropped on the cake it moves over it, shakes its strew on
/// and returns to the panel. A jar locked by progress shows its lock marker and shakes nothing.
class FactoryPanelPartStrew : public FactoryBasePanelParts {
 public:
  FactoryStrewsId _strewId = FactoryStrewsId::nuts;
  /// The jar body that tilts and shakes.
  engine::Ref<engine::GameObject> _bank;
  /// The falling strew.
  engine::Ref<engine::ParticleSystem> _particleSystem;
  engine::Ref<engine::GameObject> _lockObject;

  static constexpr const char* ToppingSound = "s_topping";

  FactoryPanelPartStrew() { _gamePhase = FactoryGamePhase::strew; }

  void Inject(di::Container& c) override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  FactoryStrewsId StrewId() const { return _strewId; }
  /// Not locked by progress.
  bool IsAvailable() const;
  /// The lock marker follows availability; the jar is touchable and draggable again.
  void RefreshState();
  void ChangeGamePhase(FactoryGamePhase) { RefreshState(); }
  /// A shake is under way, from the drop until the jar is back.
  bool IsShaking() const { return _isShaking; }

 protected:
  void StartDrag() override;
  void EndDrag() override;
  void OnTargetPlace(FactoryCake& cake) override;
  void GoToOriginPosStart() override;
  void GoToOriginPosEnd() override;

 private:
  engine::Routine ChangeColorAnim();
  void Tilt(float angle, float time);

  engine::Ref<ui::SoundManager> _soundManager;
  core::IContentService* _contentService = nullptr;
  const StrewsConfigHolder* _strewsConfig = nullptr;
  bool _isShaking = false;
  engine::Connection _phaseChange;
  engine::Connection _unlockAll;
};

}  // namespace factory
