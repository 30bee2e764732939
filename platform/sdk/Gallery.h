#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sdk {

/// The device's picture gallery and the shared storage it reads. Writing there needs the
/// storage permission: refused, a write leaves no file, as on a device. Saved pictures are
/// only recorded.
class Gallery {
 public:
  /// Creates the file's folder and writes the bytes; with storage refused writes nothing.
  /// Throws std::filesystem::filesystem_error when the folder or the file cannot be made.
  static void WritePicture(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);
  /// Registers a file that already exists as a picture of the gallery.
  static void SaveExistingFile(const std::filesystem::path& file, bool withCallback);

  // Test side. Storage is allowed until told otherwise.
  static void SetStorageRefused(bool refused);
  /// The files registered, in order.
  static std::vector<std::string> SavedFiles();
  static void Reset();
};

}  // namespace sdk
