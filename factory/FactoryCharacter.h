#pragma once
#include "core/BaseSceneBehaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "factory/Character.h"
#include "factory/FactoryCharacterVoiceData.h"

namespace ui {
class ILocalizationController;
class SoundManager;
}  // namespace ui

namespace factory {

/// A character that rides past on the belt and says a line.
class FactoryCharacter : public core::BaseSceneBehaviour {
 public:
  factory::Character _character = factory::Character::mirri;

  static constexpr const char* VoiceTag = "Character";

  void Inject(di::Container& c) override;
  void Awake() override;

  /// Rides with the belt, steps up and says one of the record's lines.
  void Show(const FactoryCharacterVoiceData& voiceData);
  /// Steps down after `delay` and stops riding.
  void Hide(float delay);
  /// Rides the belt for one step at that speed.
  void Move(float speed);

  factory::Character Character() const { return _character; }

 private:
  engine::Ref<ui::SoundManager> _soundManager;
  ui::ILocalizationController* _localization = nullptr;
  engine::Transform* _transform = nullptr;
  engine::Connection _move;
};

}  // namespace factory
