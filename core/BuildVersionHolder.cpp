#include "core/BuildVersionHolder.h"

#include <optional>

#include "engine/Resources.h"

namespace core {

std::string BuildVersionHolder::_loadedVersion;

const std::string& BuildVersionHolder::GetVersion() {
  if (_loadedVersion.empty()) {
    std::optional<std::string> text = engine::Resources::LoadText(VersionResourcePath);
    std::string version = text ? *text : std::string();
    // Editors add a final newline; it is not part of the number.
    while (!version.empty() && (version.back() == '\n' || version.back() == '\r' || version.back() == ' '))
      version.pop_back();
    _loadedVersion = std::move(version);
  }
  return _loadedVersion;
}

void BuildVersionHolder::Reset() { _loadedVersion.clear(); }

}  // namespace core
