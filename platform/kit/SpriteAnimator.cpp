/*
 * Records play requests; Stop clears only the playing flag, keeping the clip name and history.
 */
#include "kit/SpriteAnimator.h"

namespace kit {

void SpriteAnimator::Play(const std::string& clip) {
  current_ = clip;
  playing_ = true;
  played_.push_back(clip);
}

void SpriteAnimator::Stop() { playing_ = false; }

}  // namespace kit
