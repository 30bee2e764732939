#pragma once
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "factory/FactoryGamePhaseBehavior.h"

namespace ads {
class AdvertismentController;
}
namespace ui {
class SoundManager;
}

namespace factory {

class FactoryBox;
class FactoryPallet;

/// The finished cake leaves the line: a pallet rides in and lifts it, an empty box rides in
/// behind, and the next-step button drops the cake into the box. The box stays for the box
/// phases and goes to the delivery at the end of the run. Spelled so.
class FactoryGamePhasePallete : public FactoryGamePhaseBehavior {
 public:
  /// The cake on the line.
  engine::Ref<engine::GameObject> _cake;

  static constexpr const char* WhooshSound = "s_comWhoosh";
  static constexpr const char* PalletSound = "s_pallet";
  static constexpr float LiftedCaseY = 1.8f;
  static constexpr float RaisedCaseY = 13;
  static constexpr float CoverOpenX = -6;

  void Inject(di::Container& c) override;

  /// The box tool this phase brought; null before the phase entered.
  FactoryBox* Box() const { return _box.get(); }
  FactoryPallet* Pallet() const { return _factoryPallet.get(); }

  /// Seconds an object riding in at the belt's full speed still travels once the start ramp
  /// took it from x0 to x: |x - (x0 - x)| / speed.
  static float TravelWait(float x0, float x, float speed);

  /// Conveyor move handlers: each moves its object by -(step x speed) along x.
  void MovePallet(float speed);
  void MoveBox(float speed);

 protected:
  engine::Routine OnEnter() override;
  engine::Routine OnExit() override;

 private:
  engine::Routine Ride(engine::Transform& rider, bool pallet);
  void PlaySfx(const char* key);

  engine::Ref<ads::AdvertismentController> _advertismentController;
  engine::Ref<ui::SoundManager> _soundManager;
  engine::Ref<FactoryPallet> _factoryPallet;
  engine::Ref<FactoryBox> _box;
  engine::Connection _move;
};

}  // namespace factory
