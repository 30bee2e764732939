/*
 * Plays a cached video by following the player's events. Show sets the url, subscribes and starts
 * the delayed prepare; the prepared event reveals the picture and plays; the end or an error leads
 * to PlayerHide.
 */
#include "crosspromo/AbstractCrosspromoVideoView.h"

#include "canvas/Image.h"
#include "core/FileManager.h"
#include "core/IDebugService.h"
#include "di/Container.h"
#include "engine/GameObject.h"
#include "media/VideoPlayer.h"
#include "plexa/FormatString.h"
#include "plexa/PlexaEnum.h"

namespace plexa {

void AbstractCrosspromoVideoView::Inject(di::Container& c) {
  AbstractAdTypeSingleView::Inject(c);
  _debugService = c.TryResolve<core::IDebugService>();
}

void AbstractCrosspromoVideoView::Show(const Args& args) {
  AbstractAdTypeSingleView::Show(args);
  engine::VideoPlayer* player = _videoPlayer.get();
  if (!player) return;
  // Without a second argument the url is just the cache folder; an argument of another type than
  // std::string makes any_cast throw.
  player->url = (core::FileManager::CacheFolderPath() / (args.size() > 1 ? std::any_cast<std::string>(args[1]) : "")).string();
  // Kept hidden until the prepared event, so no stale picture shows during the delay.
  if (auto* image = _videoImage.get()) image->gameObject().SetActive(false);
  // Without this, a repeated Show would leave the earlier subscriptions in place and run each
  // handler twice.
  _playerEvents.Clear();
  _playerEvents += player->prepareCompleted.Subscribe([this](engine::VideoPlayer& p) { PrepareCompletedHandler(p); });
  _playerEvents += player->loopPointReached.Subscribe([this](engine::VideoPlayer& p) { EndVideoHandler(p); });
  _playerEvents += player->errorReceived.Subscribe(
      [this](engine::VideoPlayer& p, const std::string& m) { ErrorVideoHandler(p, m); });
  StartRoutine(PrepareLater());
}

engine::Routine AbstractCrosspromoVideoView::PrepareLater() {
  co_await engine::WaitForSecondsRealtime(PrepareDelay);
  // Fetched again, since the player may have gone during the wait.
  if (auto* player = _videoPlayer.get()) player->Prepare();
}

void AbstractCrosspromoVideoView::PrepareCompletedHandler(engine::VideoPlayer& player) {
  if (auto* image = _videoImage.get()) {
    image->sprite = player.url;  // headless, the player's picture is named by its file
    image->gameObject().SetActive(true);
  }
  player.Play();
}

void AbstractCrosspromoVideoView::EndVideoHandler(engine::VideoPlayer&) {
  if (_debugService)
    _debugService->Log("DEBUG_ADS", FormatString("PLEXA {0} video ended:", {EnumText(_adType())}), engine::Color{1, 0, 0, 1});
  PlayerHide();
}

void AbstractCrosspromoVideoView::ErrorVideoHandler(engine::VideoPlayer&, const std::string& message) {
  if (_debugService)
    _debugService->Log("DEBUG_ADS", FormatString("PLEXA {0} video error: {1}", {EnumText(_adType()), message}), engine::Color{1, 0, 0, 1});
  PlayerHide();
}

void AbstractCrosspromoVideoView::PlayerHide() {
  // Cleared before Stop, so nothing raised while stopping reaches these handlers; the next Show
  // subscribes anew.
  _playerEvents.Clear();
  if (auto* player = _videoPlayer.get()) player->Stop();
  if (auto* image = _videoImage.get()) image->sprite.clear();
}

}  // namespace plexa
