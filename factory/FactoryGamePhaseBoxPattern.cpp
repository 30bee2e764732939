/*
 * Swaps the pattern picture on the box by fading the old sprites out, changing them unseen and
 * fading the new ones in; _isAnimating turns further choices away until the routine ends.
 */
#include "factory/FactoryGamePhaseBoxPattern.h"

#include <string>

#include "core/KitExtensions.h"
#include "engine/Log.h"
#include "factory/FactoryBox.h"
#include "kit/Sprite.h"

namespace factory {

namespace {

// The format must contain {0}, or find returns npos and replace throws. Id 5 turns "box pattern
// {0} 05" into "box pattern 5 05".
void ShowPicture(kit::Sprite& sprite, const char* format, int patternId) {
  std::string name = format;
  name.replace(name.find("{0}"), 3, std::to_string(patternId));
  if (!sprite.SetSprite(name)) engine::Log::Warning("The box has no sprite \"" + name + "\"");
  core::KitExtensions::SetAlpha(sprite, 1, 0.2f);
}

}  // namespace

void FactoryGamePhaseBoxPattern::ChoosePattern(int patternId) {
  if (_isAnimating || patternId == _currentPaternId) return;
  ShowNextButton();
  _isAnimating = true;
  StartRoutine(ChangeRoutine(patternId));
}

engine::Routine FactoryGamePhaseBoxPattern::ChangeRoutine(int patternId) {
  if (_isShowed) {
    if (FactoryBox* box = Box()) {
      if (box->PatternSprite()) core::KitExtensions::SetAlpha(*box->PatternSprite(), 0, 0.2f);
      // The flag still describes the outgoing pattern here: going from 5 to 3 fades the add layer
      // out, and the update further down keeps it hidden.
      if (_isPattertAddSpriteShowed && box->PatternAddSprite())
        core::KitExtensions::SetAlpha(*box->PatternAddSprite(), 0, 0.2f);
    }
    co_await engine::WaitForSeconds(0.2);
  }
  _isShowed = true;
  _currentPaternId = patternId;
  _isPattertAddSpriteShowed = HasAddLayer(patternId);
  if (FactoryBox* box = Box()) {
    if (box->PatternSprite()) ShowPicture(*box->PatternSprite(), PatternSpriteFormat, patternId);
    if (_isPattertAddSpriteShowed && box->PatternAddSprite())
      ShowPicture(*box->PatternAddSprite(), PatternAddSpriteFormat, patternId);
  }
  co_await engine::WaitForSeconds(0.2);
  _isAnimating = false;
}

}  // namespace factory
