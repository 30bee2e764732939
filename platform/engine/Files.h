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
/// Failures never throw: they report through the result and, unless the caller asks for the
/// reason through `error` (and then says it itself), log a line.
class Files {
 public:
  /// The settings' data path, or `$XDG_DATA_HOME` (else ~/.local/share) + "/" + identifier.
  /// Created when first asked for.
  static std::filesystem::path PersistentDataPath();
  /// PersistentDataPath()/"AppCache", created.
  static std::filesystem::path CachePath();

  /// Most bytes a read takes when its caller names no cap for its kind of file: more than any
  /// web answer the game keeps.
  static constexpr size_t kDefaultReadLimit = size_t{64} << 20;

  /// The whole content of a regular file of at most `maxBytes`; nothing for a folder, a device,
  /// a pipe or a larger file (it is never read past the cap, nor waited on).
  static std::optional<std::string> ReadText(const std::filesystem::path& file, std::string* error = nullptr);
  static std::optional<std::string> ReadText(const std::filesystem::path& file, size_t maxBytes,
                                             std::string* error = nullptr);
  static std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& file,
                                                       std::string* error = nullptr);
  static std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& file, size_t maxBytes,
                                                       std::string* error = nullptr);

  /// Replaces the file as a whole or not at all: temporary file, flush, fsync, rename.
  /// Missing parent folders are created.
  static bool WriteAtomic(const std::filesystem::path& file, std::string_view data, std::string* error = nullptr);
  static bool WriteAtomic(const std::filesystem::path& file, std::span<const uint8_t> data,
                          std::string* error = nullptr);
  /// As WriteAtomic but without the fsyncs: the new whole file survives a killed process at
  /// once, a power cut only after `Sync`.
  static bool ReplaceAtomic(const std::filesystem::path& file, std::string_view data, std::string* error = nullptr);
  /// Makes the file's bytes and its name in its folder durable (fsync of both).
  static bool Sync(const std::filesystem::path& file, std::string* error = nullptr);
  /// The temporary WriteAtomic writes beside `file` before the rename: the name's first bytes,
  /// then ".tmp.<pid>.<n>", short enough for any name the file system takes.
  static std::filesystem::path TemporaryFor(const std::filesystem::path& file);
  /// Removes the temporaries of `file` that a killed write left behind; how many went.
  static size_t RemoveStaleTemporaries(const std::filesystem::path& file);
  /// Keeps `file` aside under "<file><suffix>" (or with ".<n>" after it when that is taken).
  /// The name kept, or nothing (with the reason in `error`).
  static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view suffix,
                                                        std::string* error = nullptr);

  /// mkdir -p; true when the folder exists afterwards.
  static bool CreateDirectories(const std::filesystem::path& dir);
  /// True when the file is gone afterwards (also when it never was).
  static bool DeleteFile(const std::filesystem::path& file);
  /// Removes the folder and all it holds; true when it is gone afterwards.
  static bool DeleteDirectory(const std::filesystem::path& dir);
  static bool Exists(const std::filesystem::path& path);
  static bool IsRegularFile(const std::filesystem::path& path);
};

}  // namespace engine
