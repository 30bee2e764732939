/*
 * Reads and replaces whole files and manages the app's data folders, reporting file-system
 * failures through return values. The read functions share ReadWhole, which enforces a byte cap;
 * the write functions share Replace, which fills a temporary beside the target and renames it
 * over. In both, the failure text goes through Fail. A temporary left by an interrupted write is
 * found again by name alone, so TemporaryFor and RemoveStaleTemporaries must keep to the same
 * pattern.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/Application.h"
#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

fs::path DefaultDataRoot() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as the result would then depend on the working directory;
  // HOME comes next, then the system's temporary folder.
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg);
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share";
  std::error_code ec;
  return fs::temp_directory_path(ec);
}

// Call this before anything else that may set errno, such as the close on an error path.
std::string ErrnoText() { return std::strerror(errno); }

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take only part of the data: if 4 of 10 bytes go out, the next pass starts at
    // byte 4 with 6 left.
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Makes the rename itself durable, not only the file's bytes.
void SyncDirectory(const fs::path& dir) {
  // A bare file name has an empty parent path, which stands for the current folder. Failures here
  // are not reported, so callers succeed even if the folder could not be synced.
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Says a failure: to the caller who asked for the reason, else to the log.
bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what;
  else Log::Error(what);
  // Always false, so a bool function can return the call directly.
  return false;
}

// POSIX calls rather than streams: a stream throws on a folder, and blocks on a pipe.
template <class Out>
std::optional<Out> ReadWhole(const fs::path& file, size_t maxBytes, std::string* error) {
  // With O_NONBLOCK, opening a pipe that has no writer returns at once, and the type check below
  // then refuses it.
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    Fail(error, "Cannot open file " + file.string() + ": " + ErrnoText());
    return std::nullopt;
  }
  struct stat st {};
  // Checking the open descriptor rather than the path ensures that the file examined is the one
  // read, even if the name is replaced meanwhile.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    std::string why = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file";
    ::close(fd);
    Fail(error, "Cannot read file " + file.string() + ": " + why);
    return std::nullopt;
  }
  const std::string tooLarge = "Cannot read file " + file.string() + ": it is larger than the " +
                               std::to_string(maxBytes) + " bytes a file of its kind may hold";
  if (static_cast<uintmax_t>(st.st_size) > maxBytes) {
    ::close(fd);
    Fail(error, tooLarge);
    return std::nullopt;
  }
  Out out;
  out.resize(static_cast<size_t>(st.st_size));
  size_t used = 0;
  // The stat size is only a first guess; end of file decides. A 10-byte file is read in one go,
  // the buffer grows, a read of 0 ends the loop, and the final resize cuts back to 10. With a cap
  // of 10 the buffer grows to 11, and if that extra byte gets filled, the next pass fails as too
  // large.
  for (;;) {
    // One byte past the cap tells a file that grew since the stat from one that fits exactly.
    if (used == out.size()) out.resize(std::min(out.size() + 4096, maxBytes + 1));
    if (used > maxBytes) {
      ::close(fd);
      Fail(error, tooLarge);
      return std::nullopt;
    }
    ssize_t n = ::read(fd, reinterpret_cast<char*>(out.data()) + used, out.size() - used);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      std::string why = ErrnoText();
      ::close(fd);
      Fail(error, "Cannot read file " + file.string() + ": " + why);
      return std::nullopt;
    }
    if (n == 0) break;
    used += static_cast<size_t>(n);
  }
  ::close(fd);
  out.resize(used);
  return out;
}

// Temporaries are "<name, cut>.tmp.<pid>.<n>": the cut keeps them within NAME_MAX.
constexpr size_t kKeptNameBytes = 200;
constexpr std::string_view kTemporaryMark = ".tmp.";

// The kept name and the mark take at most 205 bytes, leaving 50 of the usual 255 for the process
// id, dot and counter.
std::string TemporaryStem(const fs::path& file) {
  std::string name = file.filename().string();
  if (name.size() > kKeptNameBytes) name.resize(kKeptNameBytes);
  return name + std::string(kTemporaryMark);
}

}  // namespace

fs::path Files::PersistentDataPath() {
  const AppSettings& s = Settings::Get();
  fs::path path = s.persistentDataPath.empty() ? DefaultDataRoot() / s.identifier : s.persistentDataPath;
  // Runs on every call, so a folder deleted during the run comes back. The path is returned even
  // when creation fails; that is only logged.
  CreateDirectories(path);
  return path;
}

fs::path Files::CachePath() {
  fs::path path = PersistentDataPath() / "AppCache";
  CreateDirectories(path);
  return path;
}

std::optional<std::string> Files::ReadText(const fs::path& file, std::string* error) {
  return ReadWhole<std::string>(file, kDefaultReadLimit, error);
}

std::optional<std::string> Files::ReadText(const fs::path& file, size_t maxBytes, std::string* error) {
  return ReadWhole<std::string>(file, maxBytes, error);
}

std::optional<std::vector<uint8_t>> Files::ReadBytes(const fs::path& file, std::string* error) {
  return ReadWhole<std::vector<uint8_t>>(file, kDefaultReadLimit, error);
}

std::optional<std::vector<uint8_t>> Files::ReadBytes(const fs::path& file, size_t maxBytes, std::string* error) {
  return ReadWhole<std::vector<uint8_t>>(file, maxBytes, error);
}

fs::path Files::TemporaryFor(const fs::path& file) {
  static std::atomic<unsigned> counter{0};
  // The temporary shares the target's folder because a rename cannot cross file systems. The
  // process id separates processes, and the atomic counter separates writes within one.
  return file.parent_path() /
         (TemporaryStem(file) + std::to_string(::getpid()) + "." + std::to_string(counter++));
}

// Call this while no write of the file is under way, since an active temporary matches as well.
// For "a.json", "a.json.tmp.81.3" is removed and "a.json.tmp.81.bak" stays. A folder that cannot
// be listed gives 0.
size_t Files::RemoveStaleTemporaries(const fs::path& file) {
  const std::string stem = TemporaryStem(file);
  const fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  std::error_code ec;
  size_t removed = 0;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= stem.size() || name.compare(0, stem.size(), stem) != 0) continue;
    // "<pid>.<n>" and nothing else: never a file that only looks alike.
    const std::string rest = name.substr(stem.size());
    const size_t dot = rest.find('.');
    auto digits = [](std::string_view t) { return !t.empty() && t.find_first_not_of("0123456789") == t.npos; };
    if (dot == std::string::npos || !digits(rest.substr(0, dot)) || !digits(rest.substr(dot + 1))) continue;
    std::error_code rm;
    // A temporary that cannot be removed is skipped and left out of the count.
    if (it->is_regular_file(rm) && fs::remove(it->path(), rm)) ++removed;
  }
  if (removed) Log::Info("Removed " + std::to_string(removed) + " unfinished write(s) of " + file.string());
  return removed;
}

std::optional<fs::path> Files::MoveAside(const fs::path& file, std::string_view suffix, std::string* error) {
  std::error_code ec;
  fs::path aside = file;
  aside += suffix;
  // A rename would replace an existing target, so a free name is sought first: "a.json.bad", then
  // "a.json.bad.1", "a.json.bad.2". symlink_status does not follow links, so a dangling link also
  // counts as taken.
  for (int n = 1; fs::symlink_status(aside, ec).type() != fs::file_type::not_found; ++n) {
    // Other errors could repeat for every number, so the search ends and the rename decides the
    // outcome.
    if (ec && ec != std::errc::no_such_file_or_directory) break;
    aside = file;
    aside += std::string(suffix) + "." + std::to_string(n);
  }
  ec.clear();
  fs::rename(file, aside, ec);
  if (ec) {
    Fail(error, "Cannot move " + file.string() + " aside: " + ec.message());
    return std::nullopt;
  }
  return aside;
}

namespace {

// Readers of the target see either the old content or the new, never a part, because the name
// switches only after the temporary is fully written and closed. On failure before that switch the
// old file stays as it was.
bool Replace(const fs::path& file, std::string_view data, std::string* error, bool durable) {
  fs::path dir = file.parent_path();
  if (!dir.empty()) {
    std::error_code made, is;
    fs::create_directories(dir, made);
    // Whether the folder exists now is what counts; the creation error only adds detail to the
    // message.
    if (!fs::is_directory(dir, is))
      return Fail(error, "Cannot write file " + file.string() + ": no folder for it" +
                             (made ? " (" + made.message() + ")" : ""));
  }
  const fs::path tmp = Files::TemporaryFor(file);

  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(error, "Cannot write file " + file.string() + ": " + ErrnoText());
  // The sync must precede the rename, or a crash could leave the new name pointing at bytes that
  // never reached the disk.
  bool ok = WriteAll(fd, data.data(), data.size()) && (!durable || ::fsync(fd) == 0);
  std::string why = ok ? "" : ErrnoText();
  // Close can report a late write error, so it counts as a failed write, but an earlier reason is
  // kept.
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
    return Fail(error, "Cannot write file " + file.string() + ": " + why);
  }
  if (durable) SyncDirectory(dir);
  return true;
}

}  // namespace

bool Files::WriteAtomic(const fs::path& file, std::string_view data, std::string* error) {
  return Replace(file, data, error, true);
}

bool Files::ReplaceAtomic(const fs::path& file, std::string_view data, std::string* error) {
  // Skips both syncs, which makes it cheaper; after a power loss the new content may be missing.
  // Sync can make it durable later.
  return Replace(file, data, error, false);
}

bool Files::Sync(const fs::path& file, std::string* error) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return Fail(error, "Cannot sync file " + file.string() + ": " + ErrnoText());
  // fsync covers the file's data whichever descriptor wrote it, so a read-only one is enough here.
  const bool ok = ::fsync(fd) == 0;
  const std::string why = ok ? "" : ErrnoText();
  ::close(fd);
  if (!ok) return Fail(error, "Cannot sync file " + file.string() + ": " + why);
  SyncDirectory(file.parent_path());
  return true;
}

bool Files::WriteAtomic(const fs::path& file, std::span<const uint8_t> data, std::string* error) {
  return WriteAtomic(file, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), error);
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
  // A file that is already absent sets no error and so counts as deleted; the same holds for
  // DeleteDirectory.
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
  // Follows links, so a dangling one gives false, as does a path that cannot be examined.
  return fs::exists(path, ec);
}

bool Files::IsRegularFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

}  // namespace engine
