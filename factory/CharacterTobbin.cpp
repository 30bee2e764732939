/*
 * Runs the guide's order, preview, slide and bubble. Start secures an order in the shared static
 * data, hangs the figure on the anchor that fits the screen, builds the preview from that order
 * and fetches the animator, which the bubble and reactions need. Show and Hide then move the
 * figure along y, with a flag that makes a repeated call leave the figure where it is. Parts that
 * are unset are skipped.
 */
#include "factory/CharacterTobbin.h"

#include "factory/AppCommonData.h"
#include "core/DeviceInfo.h"
#include "core/KitExtensions.h"
#include "factory/StaticData.h"
#include "di/Container.h"
#include "engine/Log.h"
#include "factory/ColorsConfigHolder.h"
#include "factory/DecorsConfigHolder.h"
#include "factory/FormsConfigHolder.h"
#include "factory/StrewsConfigHolder.h"
#include "factory/TaskGenerator.h"
#include "factory/TaskPreview.h"
#include "kit/Sprite.h"
#include "media/Animator.h"
#include "tween/Shortcuts.h"
#include "ui/SoundManager.h"

namespace factory {

void CharacterTobbin::Inject(di::Container& c) {
  _soundManager = c.TryResolve<ui::SoundManager>();
  _decorsConfig = c.TryResolve<DecorsConfigHolder>();
  _colorsConfig = c.TryResolve<ColorsConfigHolder>();
  _formsConfig = c.TryResolve<FormsConfigHolder>();
  _strewsConfig = c.TryResolve<StrewsConfigHolder>();
}

void CharacterTobbin::Start() {
  // An order already handed over is kept; the preview below is built from whichever order stands
  // here.
  if (!factory::StaticData::Current().CurrentTaskData) {
    if (_decorsConfig && _colorsConfig && _formsConfig && _strewsConfig)
      factory::StaticData::Current().CurrentTaskData = factory::AppCommonData().CurrentTask(*_decorsConfig, *_colorsConfig, *_formsConfig,
                                                                           *_strewsConfig, FactoryFormsId::none);
    else
      engine::Log::Error("The guide cannot make an order: the content holders are not bound");
  }

  // Relies on the enum running from narrow to wide ratios, so a value below 16x9 picks the 4x3
  // anchor.
  const bool narrow = static_cast<int>(core::DeviceInfo::DeviceAspectRatio()) <
                      static_cast<int>(core::DeviceAspectRatio::ratio_16x9);
  engine::GameObject* anchor = narrow ? _4x3wp.get() : _16x9wp.get();
  if (engine::GameObject* figure = _character.get(); figure && anchor) {
    figure->transform().SetParent(&anchor->transform(), false);
    figure->transform().SetLocalScale({1, 1, 1});
    figure->transform().SetLocalPosition({});
  }

  if (TaskPreview* preview = TaskGenerator().GetTaskPreview(factory::StaticData::Current().CurrentTaskData)) {
    preview->FillingToPhase(FactoryGamePhase::doughColor);
    if (engine::GameObject* wp = _taskPreviewWp.get()) {
      preview->transform().SetParent(&wp->transform(), false);
      preview->transform().SetLocalPosition({});
      preview->transform().SetLocalScale({1, 1, 1});
    }
    _taskPreview = preview;
  }
  _animator = gameObject().GetComponent<engine::Animator>();
}

void CharacterTobbin::Show(FactoryGamePhase gamePhase, bool showBubble) {
  HideBuble();
  // A figure in view keeps its preview phase too, as that update comes further down. The flag
  // starts true, so Hide must run before the first Show that slides.
  if (_isCharacterShowed) return;
  if (*_isFirstShow) {
    if (ui::SoundManager* sounds = _soundManager.get()) sounds->PlayVoice(TipsVoice, "", {});
    *_isFirstShow = false;
  }
  _isCharacterShowed = true;
  if (engine::GameObject* figure = _character.get()) {
    // Show and Hide drive the same y, so the running slide is stopped before a new one starts.
    tween::Kill(figure->transform());
    // The Ref turns null if the guide is destroyed during the slide, which keeps the callback off
    // a dead object.
    tween::LocalMoveY(figure->transform(), 0, SlideTime).OnComplete([self = engine::Ref<CharacterTobbin>(this), showBubble] {
      if (self && showBubble) self->ShowBuble();
    });
  }
  if (TaskPreview* preview = _taskPreview.get()) preview->FillingToPhase(gamePhase);
}

void CharacterTobbin::Hide() {
  if (!_isCharacterShowed) return;
  HideBuble();
  ResetReaction();
  _isCharacterShowed = false;
  if (engine::GameObject* figure = _character.get()) {
    tween::Kill(figure->transform());
    tween::LocalMoveY(figure->transform(), TobbinHidePos, SlideTime);
  }
}

void CharacterTobbin::Fade(kit::Sprite* icon, float alpha, float time) {
  if (!icon) return;
  tween::Kill(*icon);  // the last fade asked for wins
  core::KitExtensions::SetAlpha(*icon, alpha, time);
}

void CharacterTobbin::ResetReaction() {
  Fade(_joyIcon.get(), 0, 0.1f);
  Fade(_sadIcon.get(), 0, 0.1f);
}

void CharacterTobbin::SetReaction(bool right) {
  // Both icons start to fade out, then the fade-in below replaces that of the chosen one: after a
  // right choice joy rises to 1 over 0.3 s while sadness goes to 0 in 0.1 s.
  ResetReaction();
  if (engine::Animator* animator = _animator.get()) animator->SetTrigger(right ? "right" : "wrong");
  Fade(right ? _joyIcon.get() : _sadIcon.get(), 1, 0.3f);
  Invoke("HideBuble", 0.5f, [this] { HideBuble(); });
  Invoke("ShowBuble", 1.0f, [this] { ShowBuble(); });
}

void CharacterTobbin::ShowBuble() { SetBubble(true); }
void CharacterTobbin::HideBuble() { SetBubble(false); }

void CharacterTobbin::SetBubble(bool on) {
  if (engine::Animator* animator = _animator.get()) animator->SetBool("bubble", on);
}

}  // namespace factory
