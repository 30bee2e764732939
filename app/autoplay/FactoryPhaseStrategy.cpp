/*
 * Steps a phase through choosing, settling and tapping the next-step button, one look per call.
 * _waitUntil holds back both choices and taps, _choicesDone lets the button be tapped, and
 * _choiceAt starts the retry clock. Leave clears all of it so a later visit starts afresh.
 */
#include "app/autoplay/FactoryPhaseStrategy.h"

#include "app/autoplay/FactoryScreen.h"
#include "app/autoplay/Finger.h"
#include "app/autoplay/Screen.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace app::autoplay {

void FactoryPhaseStrategy::Play(const Screen& screen, Finger& finger) {
  const double now = screen.world().time().unscaledTime;
  const auto nextButton = FactoryScreen::NextButton(screen);
  // Counted before the wait check, so looks made while a choice settles count too; one look out of
  // place starts again from 0.
  _looksInPlace = FactoryScreen::NextButtonDroppedIn(screen) ? _looksInPlace + 1 : 0;
  if (now < _waitUntil) return;
  if (!_choicesDone) {
    switch (Choose(screen, finger)) {
      case Choice::Touched:
        _choiceAt = now;
        _waitUntil = now + SettleTime();
        return;
      case Choice::Wait:
        return;
      case Choice::Done:
        _choicesDone = true;
        break;
    }
  }
  if (nextButton && _looksInPlace >= LooksInPlace()) {
    finger.Tap(*screen.FindFirst("FactoryGoToNextPhaseButton"), *nextButton);
    _choicesDone = false;
    _choiceAt.reset();
    _waitUntil = now + AfterNext();
    Reset();
    return;
  }
  // A choice made at 10.0 s with no button tapped since is made again after 14.0 s. Without a
  // choice _choiceAt is empty and the phase just keeps looking.
  if (_choiceAt && now - *_choiceAt > RetryAfter) {
    _choicesDone = false;
    _choiceAt.reset();
    Reset();
  }
}

void FactoryPhaseStrategy::Leave(const Screen&, Finger&) {
  _choicesDone = false;
  _waitUntil = 0;
  _choiceAt.reset();
  _looksInPlace = 0;
  Reset();
}

}  // namespace app::autoplay
