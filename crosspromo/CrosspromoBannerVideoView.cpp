/*
 * Pauses a video banner by switching off just the object of its picture, if it has one.
 */
#include "crosspromo/CrosspromoBannerVideoView.h"

#include "canvas/Image.h"
#include "engine/GameObject.h"

namespace plexa {

void CrosspromoBannerVideoView::SetPauseState(bool isPaused) {
  if (auto* image = _videoImage.get()) image->gameObject().SetActive(!isPaused);
}

}  // namespace plexa
