#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/Application.h"
#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

fs::path DefaultDataRoot() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg);
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share";
  std::error_code ec;
  return fs::temp_directory_path(ec);
}

std::string ErrnoText() { return std::strerror(errno); }

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Makes the rename itself durable, not only the file's bytes.
void SyncDirectory(const fs::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

template <class Out>
std::optional<Out> ReadWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("Cannot open file " + file.string() + ": " + ErrnoText());
    return std::nullopt;
  }
  Out out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    Log::Error("Cannot read file " + file.string());
    return std::nullopt;
  }
  return out;
}

}  // namespace

fs::path Files::PersistentDataPath() {
  const AppSettings& s = Settings::Get();
  fs::path path = s.persistentDataPath.empty() ? DefaultDataRoot() / s.identifier : s.persistentDataPath;
  CreateDirectories(path);
  return path;
}

fs::path Files::CachePath() {
  fs::path path = PersistentDataPath() / "AppCache";
  CreateDirectories(path);
  return path;
}

std::optional<std::string> Files::ReadText(const fs::path& file) { return ReadWhole<std::string>(file); }

std::optional<std::vector<uint8_t>> Files::ReadBytes(const fs::path& file) {
  return ReadWhole<std::vector<uint8_t>>(file);
}

bool Files::WriteAtomic(const fs::path& file, std::string_view data) {
  static std::atomic<unsigned> counter{0};
  fs::path dir = file.parent_path();
  if (!dir.empty() && !CreateDirectories(dir)) {
    Log::Error("Cannot write file " + file.string() + ": no folder for it");
    return false;
  }
  fs::path tmp = file;
  tmp += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);

  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error("Cannot write file " + file.string() + ": " + ErrnoText());
    return false;
  }
  bool ok = WriteAll(fd, data.data(), data.size()) && ::fsync(fd) == 0;
  std::string why = ok ? "" : ErrnoText();
  if (::close(fd) != 0 && ok) {
    ok = false;
    why = ErrnoText();
  }
  if (ok && ::rename(tmp.c_str(), file.c_str()) != 0) {
    ok = false;
    why = ErrnoText();
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    Log::Error("Cannot write file " + file.string() + ": " + why);
    return false;
  }
  SyncDirectory(dir);
  return true;
}

bool Files::WriteAtomic(const fs::path& file, std::span<const uint8_t> data) {
  return WriteAtomic(file, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

bool Files::CreateDirectories(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (fs::is_directory(dir, ec)) return true;
  Log::Error("Cannot create folder " + dir.string() + (ec ? ": " + ec.message() : ""));
  return false;
}

bool Files::DeleteFile(const fs::path& file) {
  std::error_code ec;
  fs::remove(file, ec);
  if (!ec) return true;
  Log::Error("Cannot delete file " + file.string() + ": " + ec.message());
  return false;
}

bool Files::DeleteDirectory(const fs::path& dir) {
  std::error_code ec;
  fs::remove_all(dir, ec);
  if (!ec) return true;
  Log::Error("Cannot delete folder " + dir.string() + ": " + ec.message());
  return false;
}

bool Files::Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

}  // namespace engine
