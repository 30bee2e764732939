#include "app/autoplay/FactoryPalletStrategy.h"

#include "app/autoplay/Screen.h"

namespace app::autoplay {

bool FactoryPalletStrategy::Applies(engine::World& world) const { return Screen::FindFirst(world, "PalletCase") != nullptr; }

}  // namespace app::autoplay
