#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "factory/FactoryGamePhaseBehavior.h"

namespace engine {
class RgbTexture;
}
namespace kit {
class Sprite;
}
namespace ui {
class ILocalizationController;
class SoundManager;
}  // namespace ui

namespace factory {

class ScreenShotCameraController;

/// Between the pallet and the box phases. In a run it passes at once; it also holds the photo
/// sequence (interface away, a screenshot saved to the gallery, a flash), which only its photo
/// button starts.
class FactoryGamePhasePhoto : public FactoryGamePhaseBehavior {
 public:
  /// The white flash over the screen.
  engine::Ref<kit::Sprite> _photoFlash;
  engine::Ref<engine::GameObject> _mainCamera;
  /// The onlooking characters.
  engine::Ref<engine::GameObject> _characters;
  /// Interface parts hidden for the photo.
  std::vector<engine::Ref<engine::GameObject>> _gui;
  std::vector<std::string> _photoVoices{"photo.takePhoto1", "photo.takePhoto2"};
  engine::Ref<ScreenShotCameraController> _screenshotCamera;

  /// The last screenshot taken.
  std::shared_ptr<engine::RgbTexture> screenshot;

  static constexpr const char* PhotoSound = "s_photo";
  static constexpr const char* AppNameKey = "Common.AppName";

  void Inject(di::Container& c) override;

  /// Starts the photo sequence unless one runs.
  void TakePhoto();
  bool IsTakingPhoto() const { return _isCharactersShow; }

  /// "Screenshot yyyy-MM-dd HH-mm-ss.png" at the local time of the wall clock.
  static std::string ScreenshotFileName();

 protected:
  engine::Routine OnEnter() override;
  engine::Routine OnExit() override;

 private:
  engine::Routine PhotoRoutine();
  void OnScreenshot(std::shared_ptr<engine::RgbTexture> texture);
  engine::Routine FlashRoutine();
  void Fail();
  void BringBack();
  void PlaySfx(const std::string& key);

  engine::Ref<ui::SoundManager> _soundManager;
  ui::ILocalizationController* _localizationController = nullptr;
  bool _isCharactersShow = false;
};

}  // namespace factory
