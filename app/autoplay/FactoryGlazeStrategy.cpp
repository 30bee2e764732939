/*
 * Matches each glaze layer to a colour button. FrontLayerColour reads the preview and Choose taps
 * the button showing that colour. FactoryPhaseStrategy::Play then waits, taps the next-step button
 * and calls Reset, which clears _chosen for the next layer.
 */
#include "app/autoplay/FactoryGlazeStrategy.h"

#include <cmath>
#include <optional>

#include "app/autoplay/FactoryScreen.h"
#include "app/autoplay/Finger.h"
#include "app/autoplay/Screen.h"
#include "engine/GameObject.h"
#include "factory/FactoryCakeForm.h"
#include "factory/FactoryCakeGlaze.h"
#include "kit/Sprite.h"

namespace app::autoplay {

namespace {

/// The colour of the preview's layer brought to the front; none when no layer stands out.
std::optional<engine::Color> FrontLayerColour(const Screen& screen) {
  factory::FactoryCakeForm* form = FactoryScreen::PreviewForm(screen);
  if (!form) return std::nullopt;
  for (const factory::FactoryCakeGlaze& layer : form->_glazes) {
    // The first sprite stands for the whole layer; a layer without one cannot be compared and is
    // passed over.
    if (layer._coloredSprites.empty() || !layer._coloredSprites.front()) continue;
    const kit::Sprite& sprite = *layer._coloredSprites.front();
    // The front layer is known by its depth, not its place in the list: local z within 0.001 of
    // NearZ.
    if (std::fabs(sprite.transform().localPosition().z - factory::FactoryCakeGlaze::NearZ) < 0.001f) return sprite.color;
  }
  return std::nullopt;
}

}  // namespace

bool FactoryGlazeStrategy::Applies(const Screen& screen) const {
  return screen.FindFirst("GlazeMachine") && FactoryScreen::PanelInPlace(screen, "ColorsPanel");
}

FactoryPhaseStrategy::Choice FactoryGlazeStrategy::Choose(const Screen& screen, Finger& finger) {
  if (_chosen) return Choice::Done;
  std::vector<engine::GameObject*> buttons = FactoryScreen::OpenButtons(screen, "ColorButton_");
  if (buttons.empty()) return Choice::Wait;
  engine::GameObject* pick = FactoryScreen::ShowingColour(buttons, "Color", FrontLayerColour(screen));
  finger.Tap(*pick, *Screen::Reachable(*pick));
  _chosen = true;
  return Choice::Touched;
}

}  // namespace app::autoplay
