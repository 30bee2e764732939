/*
 * Writes picture files to disk and keeps a list of the paths registered with the gallery. The two
 * are independent: writing does not register a file, and registering does not look at the disk.
 * The refusal flag and the list share one static object, which Reset replaces.
 */
#include "sdk/Gallery.h"

#include <fstream>
#include <system_error>


namespace sdk {

namespace {

struct GalleryData {
  bool refused = false;
  std::vector<std::string> saved;
};

GalleryData& GalleryState() {
  static GalleryData s;
  return s;
}

}  // namespace

void Gallery::WritePicture(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  if (GalleryState().refused) return;
  std::filesystem::create_directories(file.parent_path());
  // Truncation means a picture already at this path is replaced, not appended to.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out)
    throw std::filesystem::filesystem_error("cannot write the picture", file,
                                            std::make_error_code(std::errc::permission_denied));
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void Gallery::SaveExistingFile(const std::filesystem::path& file, bool) {
  // The path is recorded unchecked, and repeated paths are kept as repeated entries.
  GalleryState().saved.push_back(file.string());
}

void Gallery::SetStorageRefused(bool refused) { GalleryState().refused = refused; }

std::vector<std::string> Gallery::SavedFiles() { return GalleryState().saved; }

void Gallery::Reset() { GalleryState() = GalleryData{}; }

}  // namespace sdk
