#pragma once
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "factory/FactoryBasePanelParts.h"
#include "factory/FactoryColorsId.h"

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

class ColorsConfigHolder;

/// A dye flask of the dough-colour panel (spelled so): dragged onto the cake while the dough
/// colour phase works, it pours its colour and comes back. A locked colour shows its marker
/// and does not move.
class FactoryPanelPartBoughDye : public FactoryBasePanelParts {
 public:
  FactoryColorsId _colorId = FactoryColorsId::red;
  /// The pouring stream.
  engine::Ref<engine::ParticleSystem> _particleSystem;
  /// Active while the colour is locked.
  engine::Ref<engine::GameObject> _lockObject;

  static constexpr const char* PourSound = "s_colorDrop";

  void Inject(di::Container& c) override;
  void OnEnable() override;
  void OnDisable() override;

  /// Not locked by progress.
  bool IsAvailable() const;
  /// Shows the lock marker while locked and makes the flask touchable.
  void RefreshState();

 protected:
  void StartDrag() override;
  void GoToOriginPosStart() override;
  void OnTargetPlace(FactoryCake& target) override;

 private:
  engine::Routine ChangeColorAnim();

  engine::Ref<ui::SoundManager> _soundManager;
  core::IContentService* _contentService = nullptr;
  // Without the catalogue every colour counts as open, as the catalogue treats ids it lacks.
  const ColorsConfigHolder* _colorsConfig = nullptr;
  engine::Connection _phaseChange;
  engine::Connection _unlockAll;
  engine::Connection _popupClose;
};

}  // namespace factory
