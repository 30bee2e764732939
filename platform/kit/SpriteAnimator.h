#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace kit {

/// Plays named clips of a sprite animation. Headless it records what was asked.
class SpriteAnimator : public engine::Behaviour {
 public:
  void Play(const std::string& clip);
  void Stop();

  bool isPlaying() const { return playing_; }
  bool IsPlaying(const std::string& clip) const { return playing_ && current_ == clip; }
  const std::string& currentClip() const { return current_; }
  /// Every clip played, in order.
  const std::vector<std::string>& playedClips() const { return played_; }

 private:
  std::string current_;
  bool playing_ = false;
  std::vector<std::string> played_;
};

}  // namespace kit
