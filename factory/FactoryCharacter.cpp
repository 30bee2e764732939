/*
 * Raises a character into place, lets it drift with the belt and has it say one random line. Show
 * subscribes Move to the conveyor's speed event, so the belt's physics steps drive the ride, and
 * Hide ends that subscription only once the step down has finished. Awake has to run before Show,
 * Hide or Move, because they dereference the transform it stores.
 */
#include "factory/FactoryCharacter.h"

#include "di/Container.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "factory/FactoryConveyor.h"
#include "tween/Shortcuts.h"
#include "ui/ILocalizationController.h"
#include "ui/SoundManager.h"

namespace factory {

void FactoryCharacter::Inject(di::Container& c) {
  _soundManager = c.TryResolve<ui::SoundManager>();
  _localization = c.TryResolve<ui::ILocalizationController>();
}

void FactoryCharacter::Awake() { _transform = &transform(); }

void FactoryCharacter::Show(const FactoryCharacterVoiceData& voiceData) {
  // With no conveyor the character still rises and speaks; it just does not ride.
  if (auto* conveyor = FactoryConveyor::Instance()) _move = conveyor->OnMove().Subscribe([this](float speed) { Move(speed); });
  const auto phrases = voiceData._phrases;
  tween::LocalMoveY(*_transform, 0, 0.5f).OnComplete([this, phrases] {
    if (phrases.empty()) return;
    // The size is passed as the upper bound, so the index relies on Range excluding it.
    const std::string& key = phrases[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(phrases.size())))];
    const std::string text = _localization ? _localization->GetText(key) : key;
    if (auto* sounds = _soundManager.get()) sounds->PlaySfx(text, VoiceTag, {}, false, false);
  });
}

void FactoryCharacter::Hide(float delay) {
  tween::LocalMoveY(*_transform, -10, 1).SetDelay(delay).OnComplete([this] { _move.Disconnect(); });
}

void FactoryCharacter::Move(float speed) {
  // At speed 6 and a step of 0.02 s, x drops by 0.12.
  engine::Vector3 p = _transform->localPosition();
  _transform->SetLocalPosition({p.x - speed * engine::Time::deltaTime(), p.y, p.z});
}

}  // namespace factory
