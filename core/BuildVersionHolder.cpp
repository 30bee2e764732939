/*
 * Reads the version text on demand and keeps it, trimmed, in one string per run. GetVersion
 * returns a reference to that string, so Reset empties what earlier callers still hold.
 */
#include "core/BuildVersionHolder.h"

#include <optional>

#include "engine/Resources.h"
#include "engine/RunLocal.h"

namespace core {
namespace {
engine::RunLocal<std::string> g_loadedVersion;
}

const std::string& BuildVersionHolder::GetVersion() {
  std::string& loaded = *g_loadedVersion;
  // Empty doubles as the mark for not loaded yet.
  if (loaded.empty()) {
    std::optional<std::string> text = engine::Resources::LoadText(VersionResourcePath);
    std::string version = text ? *text : std::string();
    // Editors add a final newline; it is not part of the number.
    while (!version.empty() && (version.back() == '\n' || version.back() == '\r' || version.back() == ' '))
      version.pop_back();
    loaded = std::move(version);
  }
  return loaded;
}

void BuildVersionHolder::Reset() { g_loadedVersion->clear(); }

}  // namespace core
