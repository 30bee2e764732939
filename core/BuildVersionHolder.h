#pragma once
#include <string>

namespace core {

/// The build number shipped in the text resource "Configs/Version".
class BuildVersionHolder {
 public:
  static constexpr const char* VersionResourcePath = "Configs/Version";

  /// The stored version; loaded on first use. A missing resource gives empty text and is
  /// looked up again on the next call.
  static const std::string& GetVersion();
  /// Forgets the loaded text, so the next call reads the resource again (as in a fresh run).
  static void Reset();
};

}  // namespace core
