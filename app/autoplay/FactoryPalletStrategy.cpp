/*
 * Applies while a PalletCase is found; the inherited Play has no choice to settle before the
 * next-step button.
 */
#include "app/autoplay/FactoryPalletStrategy.h"

#include "app/autoplay/Screen.h"

namespace app::autoplay {

bool FactoryPalletStrategy::Applies(const Screen& screen) const { return screen.FindFirst("PalletCase") != nullptr; }

}  // namespace app::autoplay
