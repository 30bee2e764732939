/*
 * Turns relative names into files under the cache folder and reads, writes or deletes them there.
 * Calls on a single cache file first go through CacheFilePath, and an empty result ends them
 * quietly. Text is Base64-encoded on saving and decoded on loading, while bytes are stored
 * unchanged, so content written by SaveBytes belongs with LoadBytes, not Load. Failures reported
 * by the file layer are thrown through Raise.
 */
#include "core/FileManager.h"

#include "core/Base64.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace core {

namespace fs = std::filesystem;

fs::path FileManager::CacheFolderPath() {
  fs::path dir = engine::Files::PersistentDataPath() / CacheFolderName;
  engine::Files::CreateDirectories(dir);
  return dir;
}

std::optional<fs::path> FileManager::CacheFilePath(std::string_view filePath) {
  auto refuse = [&](const char* why) {
    engine::Log::Error("FileManager refused the cache path \"" + std::string(filePath) + "\": " + why);
    return std::nullopt;
  };
  // An empty name would resolve to the cache folder itself.
  if (filePath.empty()) return refuse("it is empty");
  if (filePath.find('\0') != std::string_view::npos) return refuse("it holds a NUL");
  std::string normal(filePath);
  // Backslashes become slashes first, so "a\..\b" splits into segments and the ".." test below
  // sees it on every platform.
  for (char& c : normal)
    if (c == '\\') c = '/';
  const fs::path relative(normal);
  // Joining with an absolute right-hand path discards the left one, which would drop the cache
  // folder.
  if (relative.is_absolute() || relative.has_root_name() || normal.front() == '/')
    return refuse("it is absolute");
  for (const auto& part : relative)
    if (part == "..") return refuse("it leaves the cache folder");
  return CacheFolderPath() / relative;
}

bool FileManager::IsFileExists(std::string_view filePath) {
  auto path = CacheFilePath(filePath);
  return path && engine::Files::IsRegularFile(*path);
}

namespace {

// The one error this class raises, with the reason the file system gave.
[[noreturn]] void Raise(const std::string& what) { throw std::runtime_error(what); }

}  // namespace

void FileManager::DeleteFile(std::string_view filePath) {
  auto path = CacheFilePath(filePath);
  // A missing file counts as already deleted, so a repeated call does not throw.
  if (!path || !engine::Files::Exists(*path)) return;
  if (!engine::Files::DeleteFile(*path)) Raise("could not delete " + path->string());
}

std::string FileManager::Load(std::string_view filePath) {
  auto path = CacheFilePath(filePath);
  if (!path || !engine::Files::Exists(*path)) return {};
  std::string error;
  std::optional<std::string> content = engine::Files::ReadText(*path, &error);
  if (!content) Raise(error);
  std::vector<uint8_t> bytes = Base64::Decode(*content);
  return std::string(bytes.begin(), bytes.end());
}

void FileManager::Save(std::string_view filePath, std::string_view text) {
  auto path = CacheFilePath(filePath);
  if (!path) return;
  std::string error;
  // The encoded temporary lives until the whole call ends, so the view stays valid during the
  // write.
  if (!engine::Files::WriteAtomic(*path, std::string_view(Base64::Encode(text)), &error)) Raise(error);
}

void FileManager::SaveBytes(std::string_view filePath, std::span<const uint8_t> bytes) {
  auto path = CacheFilePath(filePath);
  if (!path) return;
  std::string error;
  if (!engine::Files::WriteAtomic(*path, bytes, &error)) Raise(error);
}

std::vector<uint8_t> FileManager::LoadBytes(std::string_view filePath) {
  auto path = CacheFilePath(filePath);
  // An existing file of zero bytes gives the same empty result as a missing one.
  if (!path || !engine::Files::Exists(*path)) return {};
  std::string error;
  std::optional<std::vector<uint8_t>> bytes = engine::Files::ReadBytes(*path, &error);
  if (!bytes) Raise(error);
  return std::move(*bytes);
}

void FileManager::DeleteCache() {
  // The getter creates the folder when needed, so the delete has a target even before anything was
  // cached.
  const fs::path dir = CacheFolderPath();
  if (!engine::Files::DeleteDirectory(dir)) Raise("could not delete " + dir.string());
}

std::string FileManager::ResourcePath(std::string_view filePath) {
  const size_t dot = filePath.rfind('.');
  // "a.b.json" gives "a.b"; a name without a dot is returned whole.
  return std::string(dot == std::string_view::npos ? filePath : filePath.substr(0, dot));
}

}  // namespace core
