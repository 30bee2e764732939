#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The data folder and the few whole-file operations the app needs.
/// Failures never throw: they log a line and report through the result.
class Files {
 public:
  /// The settings' data path, or `$XDG_DATA_HOME` (else ~/.local/share) + "/" + identifier.
  /// Created when first asked for.
  static std::filesystem::path PersistentDataPath();
  /// PersistentDataPath()/"AppCache", created.
  static std::filesystem::path CachePath();

  static std::optional<std::string> ReadText(const std::filesystem::path& file);
  static std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& file);

  /// Replaces the file as a whole or not at all: temporary file, flush, fsync, rename.
  /// Missing parent folders are created.
  static bool WriteAtomic(const std::filesystem::path& file, std::string_view data);
  static bool WriteAtomic(const std::filesystem::path& file, std::span<const uint8_t> data);

  /// mkdir -p; true when the folder exists afterwards.
  static bool CreateDirectories(const std::filesystem::path& dir);
  /// True when the file is gone afterwards (also when it never was).
  static bool DeleteFile(const std::filesystem::path& file);
  /// Removes the folder and all it holds; true when it is gone afterwards.
  static bool DeleteDirectory(const std::filesystem::path& dir);
  static bool Exists(const std::filesystem::path& path);
};

}  // namespace engine
