/*
 * Passes straight through when entered, and separately runs a photo sequence started by TakePhoto.
 * PhotoRoutine clears the view, moves camera and characters into place and asks the screenshot
 * camera for a texture, which OnScreenshot writes as a PNG. If the file then exists, FlashRoutine
 * flashes, restores the scene and calls Exit; otherwise Fail restores the scene and shows the
 * next-step button without exiting. _isCharactersShow is set when the sequence starts and cleared
 * by both endings, so a second request meanwhile is dropped.
 */
#include "factory/FactoryGamePhasePhoto.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>

#include "core/KitExtensions.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "factory/FactoryGamePanelController.h"
#include "factory/FactoryGoToNextPhaseButton.h"
#include "factory/ScreenShotCameraController.h"
#include "kit/Sprite.h"
#include "media/RgbTexture.h"
#include "sdk/Gallery.h"
#include "tween/Shortcuts.h"
#include "ui/ILocalizationController.h"
#include "ui/SoundManager.h"

namespace factory {

namespace {

// PhotoRoutine moves to the Photo heights, while BringBack and Fail return to the Run heights, so
// the Run values are where the objects rest after a sequence.
constexpr float CameraPhotoY = 0;
constexpr float CameraRunY = -0.35f;
constexpr float CharactersPhotoY = 0;
constexpr float CharactersRunY = -10;

void HidePanelKept() {
  if (auto* panels = FactoryGamePanelController::Instance()) panels->Hide(false);
}

}  // namespace

void FactoryGamePhasePhoto::Inject(di::Container& c) {
  FactoryGamePhaseBehavior::Inject(c);
  _soundManager = c.TryResolve<ui::SoundManager>();
  _localizationController = c.TryResolve<ui::ILocalizationController>();
}

engine::Routine FactoryGamePhasePhoto::OnEnter() {
  co_await engine::EndOfFrame();
  Exit();
}

engine::Routine FactoryGamePhasePhoto::OnExit() {
  HidePanelKept();
  if (auto* button = FactoryGoToNextPhaseButton::Instance()) button->Hide();
  co_await engine::WaitForSeconds(1);
}

// Splits the time into whole days and a remainder: 32707 seconds past midnight become 9 h, 5 min
// and 7 s, printed as 09-05-07. The name is exact to the second, so two calls within one second
// give the same name.
std::string FactoryGamePhasePhoto::ScreenshotFileName() {
  using namespace std::chrono;
  const auto now = floor<seconds>(engine::Time::LocalNow());
  const auto day = floor<days>(now);
  const year_month_day ymd{day};
  const hh_mm_ss<seconds> time{now - day};
  char text[64];
  std::snprintf(text, sizeof text, "Screenshot %04d-%02u-%02u %02ld-%02ld-%02ld.png", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                static_cast<long>(time.seconds().count()));
  return text;
}

void FactoryGamePhasePhoto::PlaySfx(const std::string& key) {
  if (_soundManager) _soundManager->PlaySfx(key);
}

void FactoryGamePhasePhoto::TakePhoto() {
  if (_isCharactersShow) return;
  _isCharactersShow = true;
  StartRoutine(PhotoRoutine());
}

engine::Routine FactoryGamePhasePhoto::PhotoRoutine() {
  HidePanelKept();
  if (auto* button = FactoryGoToNextPhaseButton::Instance()) button->Hide();
  if (_mainCamera) tween::LocalMoveY(_mainCamera->transform(), CameraPhotoY, 0.5f);
  if (_characters) tween::LocalMoveY(_characters->transform(), CharactersPhotoY, 0.5f);
  for (const auto& gui : _gui)
    if (gui) tween::Scale(gui->transform(), 0.0f, 0.2f);
  // Covers the half-second moves and the shorter shrinking of the interface, so that they can end
  // before the picture is taken.
  co_await engine::WaitForSeconds(0.5);

  // An empty list is skipped because there would be no valid index to draw.
  if (!_photoVoices.empty())
    PlaySfx(_photoVoices[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_photoVoices.size())))]);
  ScreenShotCameraController* camera = _screenshotCamera.get();
  if (!camera) {
    engine::Log::Warning("The photo phase has no screenshot camera");
    Fail();
    co_return;
  }
  const auto w = static_cast<float>(engine::Screen::width());
  const auto h = static_cast<float>(engine::Screen::height());
  camera->TakeScreenshot(w, h, [this](std::shared_ptr<engine::RgbTexture> texture) { OnScreenshot(std::move(texture)); });
}

void FactoryGamePhasePhoto::OnScreenshot(std::shared_ptr<engine::RgbTexture> texture) {
  // Stored before saving is tried, so the picture stays available even when writing it fails.
  screenshot = std::move(texture);
  try {
    const std::string appName = _localizationController ? _localizationController->GetText(AppNameKey) : "";
    const std::filesystem::path file = engine::Application::picturesPath() / appName / ScreenshotFileName();
    sdk::Gallery::WritePicture(file, screenshot ? screenshot->EncodeToPNG() : std::vector<uint8_t>{});
    // The presence of the file, not just the lack of an exception, decides between the flash and
    // Fail.
    if (std::filesystem::exists(file)) {
      engine::Log::Info("Screenshot complete");
      StartRoutine(FlashRoutine());
      sdk::Gallery::SaveExistingFile(file, true);
    } else {
      engine::Log::Info("Screenshot failed by permissings");
      Fail();
    }
  } catch (const std::exception& e) {
    std::string inner;
    try {
      // Throws the inner exception if e carries one, so that its text can be logged too; otherwise
      // it does nothing and inner stays empty.
      std::rethrow_if_nested(e);
    } catch (const std::exception& nested) {
      inner = nested.what();
    }
    engine::Log::Info(std::string("Screenshot failed - ") + e.what() + ": " + inner);
    Fail();
  }
}

// The flash rises in 0.1 s, holds until 0.3 s and fades over another 0.3 s; with the half second
// for the return moves, Exit comes about 1.1 s after the start.
engine::Routine FactoryGamePhasePhoto::FlashRoutine() {
  if (_photoFlash) core::KitExtensions::SetAlpha(*_photoFlash, 1, 0.1f);
  PlaySfx(PhotoSound);
  co_await engine::WaitForSeconds(0.3);
  if (_photoFlash) core::KitExtensions::SetAlpha(*_photoFlash, 0, 0.3f);
  co_await engine::WaitForSeconds(0.3);
  BringBack();
  co_await engine::WaitForSeconds(0.5);
  _isCharactersShow = false;
  Exit();
}

void FactoryGamePhasePhoto::BringBack() {
  if (_mainCamera) tween::LocalMoveY(_mainCamera->transform(), CameraRunY, 0.5f);
  if (_characters) tween::LocalMoveY(_characters->transform(), CharactersRunY, 0.5f);
  for (const auto& gui : _gui)
    if (gui) tween::Scale(gui->transform(), 1.0f, 0.2f);
}

void FactoryGamePhasePhoto::Fail() {
  if (_mainCamera) tween::LocalMoveY(_mainCamera->transform(), CameraRunY, 0.5f);
  // The sequence ends with the characters' move; without them at once.
  engine::Ref<FactoryGamePhasePhoto> self = this;
  // TakePhoto is refused until the characters are back in place, and the reference keeps the
  // callback from touching a destroyed phase.
  if (_characters)
    tween::LocalMoveY(_characters->transform(), CharactersRunY, 0.5f).OnComplete([self] {
      if (self) self->_isCharactersShow = false;
    });
  else
    _isCharactersShow = false;
  for (const auto& gui : _gui)
    if (gui) tween::Scale(gui->transform(), 1.0f, 0.2f);
  if (auto* button = FactoryGoToNextPhaseButton::Instance()) button->Show(1);
}

}  // namespace factory
