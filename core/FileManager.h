#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/JsonSerializerSettings.h"
#include "engine/Resources.h"

namespace core {

/// The one place the app touches files: cache files under "AppCache" of the persistent
/// data folder, and JSON tables shipped in the app resources.
///
/// Text cache files hold the Base64 of the text's UTF-8 bytes and nothing else. Missing
/// files load as empty results; read, decode and parse errors are thrown to the caller.
/// Cache paths come partly from remote data, so a path that is absolute, holds a ".."
/// segment or a NUL is refused with a log line: reads give the missing result, writes
/// and deletes do nothing.
///
/// JSON goes through nlohmann's `to_json` / `from_json` of the type (enumerations by
/// name with NLOHMANN_JSON_SERIALIZE_ENUM); a type that holds a derived object in a base
/// member writes and reads its own "$type" member. Settings may be null: the defaults.
///
/// Every failure (a file that cannot be read or written, a name the file system refuses,
/// text that is not Base64, JSON that does not fit the type) is raised to the caller as a
/// `std::exception`; nothing from the file system escapes in another form.
class FileManager {
 public:
  static constexpr const char* CacheFolderName = "AppCache";
  static constexpr const char* ResourcesFolderName = "Resources";

  /// Built once, on first use.
  static const JsonSerializerSettings& DefaultSerializerSettings() {
    static const JsonSerializerSettings settings;
    return settings;
  }

  /// Full path of the cache folder; created when missing, on every read.
  static std::filesystem::path CacheFolderPath();

  static bool IsFileExists(std::string_view filePath);
  static void DeleteFile(std::string_view filePath);
  /// The decoded text; empty when the file is missing.
  static std::string Load(std::string_view filePath);
  /// Writes the Base64 of the text, creating folders and replacing earlier content.
  static void Save(std::string_view filePath, std::string_view text);

  /// None when the file is missing, empty, or holds JSON null.
  template <class T>
  static std::optional<T> Load(std::string_view filePath, const JsonSerializerSettings* = nullptr) {
    const std::string text = Load(filePath);
    if (text.empty()) return std::nullopt;
    nlohmann::json json = nlohmann::json::parse(text);
    if (json.is_null()) return std::nullopt;
    return json.get<T>();
  }
  /// Indented JSON; an empty optional writes "null".
  template <class T>
  static void Save(std::string_view filePath, const std::optional<T>& data,
                   const JsonSerializerSettings* settings = nullptr) {
    Save(filePath, data ? nlohmann::json(*data).dump(Settings(settings).indent) : std::string("null"));
  }
  template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>)
  static void Save(std::string_view filePath, const T& data, const JsonSerializerSettings* settings = nullptr) {
    Save(filePath, nlohmann::json(data).dump(Settings(settings).indent));
  }

  /// The resource's JSON as a T; none when the resource does not exist. "Configs/X.json"
  /// and "Configs/X" name the same resource.
  template <class T>
  static std::optional<T> LoadFromResources(std::string_view filePath, const JsonSerializerSettings* = nullptr) {
    std::optional<std::string> text = engine::Resources::LoadText(ResourcePath(filePath));
    if (!text) return std::nullopt;
    return nlohmann::json::parse(*text).get<T>();
  }

  static void SaveBytes(std::string_view filePath, std::span<const uint8_t> bytes);
  /// Empty when the file is missing.
  static std::vector<uint8_t> LoadBytes(std::string_view filePath);
  /// Removes the cache folder with everything in it.
  static void DeleteCache();

  /// The path of a resource without its extension (cut at the last ".").
  static std::string ResourcePath(std::string_view filePath);
  /// The full path of a cache file; none (with a log line) for a path that would leave the cache folder.
  static std::optional<std::filesystem::path> CacheFilePath(std::string_view filePath);

 private:
  static const JsonSerializerSettings& Settings(const JsonSerializerSettings* given) {
    return given ? *given : DefaultSerializerSettings();
  }
};

}  // namespace core
