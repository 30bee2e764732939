/*
 * Writes the loaders' trace lines and limits the missing-copy warning to one per kind, using a set
 * kept in the current world.
 */
#include "plexa/LoaderTrace.h"

#include <set>
#include <string>

#include "engine/Log.h"
#include "engine/World.h"

namespace plexa {
namespace {
// Per world: one run of the app.
struct WarnedKinds : engine::WorldModule {
  explicit WarnedKinds(engine::World&) {}
  std::set<std::string, std::less<>> kinds;
};
}  // namespace

void LoaderTrace::HandedOver(std::string_view kind, std::string_view source) {
  engine::Log::Trace("plexa", std::string(kind) + " from " + std::string(source));
}

void LoaderTrace::NoCopy(std::string_view kind) {
  auto& warned = engine::World::Current().Module<WarnedKinds>().kinds;
  // `emplace` reports false when the kind is already in the set, so a repeated miss ends here. A
  // new world starts with an empty set and warns again.
  if (!warned.emplace(kind).second) return;
  engine::Log::Warning("PLEXA: no remote, cached or built-in copy of " + std::string(kind));
}

}  // namespace plexa
