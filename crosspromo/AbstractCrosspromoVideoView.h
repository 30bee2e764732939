#pragma once
#include "engine/Object.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "crosspromo/AbstractAdTypeSingleView.h"

namespace canvas {
class Image;
}
namespace core {
class IDebugService;
}
namespace engine {
class VideoPlayer;
}

namespace plexa {

/// A video ad: args[1] is the video's path under the cache folder; the player prepares
/// half a second (of real time) after the show and plays once prepared.
class AbstractCrosspromoVideoView : public AbstractAdTypeSingleView {
 public:
  static constexpr float PrepareDelay = 0.5f;
  /// Set on the template.
  engine::Ref<canvas::Image> _videoImage;
  engine::Ref<engine::VideoPlayer> _videoPlayer;

  void Inject(di::Container& c) override;
  void Show(const Args& args) override;
  virtual void PrepareCompletedHandler(engine::VideoPlayer& player);
  virtual void EndVideoHandler(engine::VideoPlayer& player);
  virtual void ErrorVideoHandler(engine::VideoPlayer& player, const std::string& message);
  /// Stops the player and clears the picture.
  virtual void PlayerHide();

 protected:
  core::IDebugService* _debugService = nullptr;

 private:
  engine::Routine PrepareLater();
  engine::Connections _playerEvents;
};

}  // namespace plexa
