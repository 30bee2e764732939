#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

/// Read-only app resources, addressed by a relative path without extension
/// ("Configs/Example"). Roots are searched in order; the first root holding
/// the resource wins, so a test can put an overlay root first.
/// Misses and errors log a line and give an empty optional.
class Resources {
 public:
  /// The settings' roots, else `$CF_RESOURCES`, else the first "resources" folder beside
  /// the executable or above it.
  static std::vector<std::filesystem::path> Roots();

  /// The file a text resource resolves to: "<path>", "<path>.json" or "<path>.txt".
  static std::optional<std::filesystem::path> FindText(std::string_view path);
  /// The file any resource resolves to: "<path>" or "<path>.<any extension>".
  static std::optional<std::filesystem::path> FindFile(std::string_view path);

  static std::optional<std::string> LoadText(std::string_view path);
  static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
  static std::optional<nlohmann::json> LoadJson(std::string_view path);

  /// A JSON resource read into T through its nlohmann `from_json`.
  template <class T>
  static std::optional<T> LoadAsset(std::string_view path) {
    std::optional<nlohmann::json> json = LoadJson(path);
    if (!json) return std::nullopt;
    try {
      return json->get<T>();
    } catch (const nlohmann::json::exception& e) {
      LogAssetError(path, e.what());
      return std::nullopt;
    }
  }

 private:
  static void LogAssetError(std::string_view path, const char* what);
};

}  // namespace engine
