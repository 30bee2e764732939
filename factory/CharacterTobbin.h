#pragma once
#include "core/SceneController.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RunLocal.h"
#include "factory/FactoryGamePhase.h"

namespace engine {
class Animator;
}
namespace kit {
class Sprite;
}
namespace ui {
class SoundManager;
}

namespace factory {

class ColorsConfigHolder;
class DecorsConfigHolder;
class FormsConfigHolder;
class StrewsConfigHolder;
class TaskPreview;

/// The guide at the edge of the factory, with a small preview of the ordered cake. He slides
/// in when a choice phase begins, reacts to each choice and slides out when the phase ends.
/// At his start he makes the free-mode order when none was handed over.
class CharacterTobbin : public core::SceneController<CharacterTobbin> {
 public:
  /// Local y of the hidden figure.
  static constexpr float TobbinHidePos = -8.5f;
  static constexpr float SlideTime = 0.3f;
  static constexpr const char* TipsVoice = "v_factoryTips";

  /// The figure that slides.
  engine::Ref<engine::GameObject> _character;
  /// Anchor for screens narrower than 16:9.
  engine::Ref<engine::GameObject> _4x3wp;
  /// Anchor for screens of 16:9 and wider.
  engine::Ref<engine::GameObject> _16x9wp;
  /// Where the order preview is held.
  engine::Ref<engine::GameObject> _taskPreviewWp;
  engine::Ref<kit::Sprite> _joyIcon;
  engine::Ref<kit::Sprite> _sadIcon;

  void Inject(di::Container& c) override;
  void Start() override;

  /// Slides in (unless in view) and shows the order up to the phase; the bubble opens once
  /// in place when asked. Always closes the bubble first.
  void Show(FactoryGamePhase gamePhase, bool showBubble);
  /// Slides out when in view.
  void Hide();
  /// Joy or sadness at a choice; the bubble closes after 0.5 s and opens after 1 s.
  void SetReaction(bool right);
  void ResetReaction();
  void ShowBuble();  // spelled so
  void HideBuble();

  bool IsCharacterShowed() const { return _isCharacterShowed; }
  TaskPreview* Preview() const { return _taskPreview.get(); }

  /// The tips voice plays at the first slide-in of each run of the app only.
  static void ResetFirstShow() { *_isFirstShow = true; }

 private:
  void SetBubble(bool on);
  static void Fade(kit::Sprite* icon, float alpha, float time);

  inline static engine::RunLocal<bool> _isFirstShow{true};
  engine::Ref<ui::SoundManager> _soundManager;
  const DecorsConfigHolder* _decorsConfig = nullptr;
  const ColorsConfigHolder* _colorsConfig = nullptr;
  const FormsConfigHolder* _formsConfig = nullptr;
  const StrewsConfigHolder* _strewsConfig = nullptr;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<TaskPreview> _taskPreview;
  bool _isCharacterShowed = true;
};

}  // namespace factory
