/*
 * Serves a bundle from the cache folder when possible and otherwise downloads it. Get checks the
 * name and hash, builds the file path from them, and tries the stored copy. Stored and downloaded
 * bytes pass the same two tests, the caller's CRC and then AssetBundle::Read. A download is
 * written to the store only after both succeed.
 */
#include "net/AssetBundleStore.h"

#include <zlib.h>

#include <cctype>
#include <filesystem>

#include "engine/Dispatcher.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace net {
namespace {

// The name becomes a folder in the cache path, so separators and the special names "." and ".."
// are refused: "menu-1.x2" passes, "a/b" does not.
bool PlainName(const std::string& s) {
  if (s.empty() || s == "." || s == "..") return false;
  // Unsigned, because the ctype functions are undefined for negative char values.
  for (unsigned char c : s)
    if (!std::isalnum(c) && c != '.' && c != '_' && c != '-') return false;
  return true;
}

bool Hex128(const std::string& s) {
  if (s.size() != 32) return false;
  for (unsigned char c : s)
    if (!std::isxdigit(c)) return false;
  return true;
}

// Posts the answer for paths that need no request, so the callback does not run inside Get.
void Later(std::function<void(const AssetBundleResponse&)> done, AssetBundleResponse r) {
  engine::MainThread::Post([done = std::move(done), r = std::move(r)] {
    if (done) done(r);
  });
}

}  // namespace

uint32_t AssetBundleStore::Crc32(std::string_view bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  // zlib takes the length as a uInt: feed large buffers in parts.
  while (!bytes.empty()) {
    // A 3 GiB buffer goes through in three parts; passing the running value on gives the same CRC
    // as one pass.
    const auto part = static_cast<uInt>(std::min<size_t>(bytes.size(), 1u << 30));
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), part);
    bytes.remove_prefix(part);
  }
  return static_cast<uint32_t>(crc);
}

void AssetBundleStore::Get(Web& web, const std::string& url, const std::string& name, const std::string& hash,
                           uint32_t crc, double timeoutSeconds, std::function<void(const AssetBundleResponse&)> done) {
  if (!PlainName(name) || !Hex128(hash)) {
    AssetBundleResponse r;
    r.error = "bundle \"" + name + "\" has no valid name and hash";
    Later(std::move(done), std::move(r));
    return;
  }
  std::string key = hash;
  // Lowercased so that both spellings of a hash lead to one file.
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::filesystem::path file = engine::Files::CachePath() / "AssetBundles" / name / key;

  if (engine::Files::Exists(file)) {
    // The stored copy is checked on every request, against the CRC given this time. A copy that
    // cannot be read, differs or does not parse falls through to the download.
    if (auto bytes = engine::Files::ReadText(file); bytes && Crc32(*bytes) == crc) {
      if (auto bundle = AssetBundle::Read(name, *bytes)) {
        AssetBundleResponse r;
        r.ok = true;
        r.fromStore = true;
        r.bundle = std::move(bundle);
        Later(std::move(done), std::move(r));
        return;
      }
    }
    // A damaged copy is dropped and fetched again.
    engine::Log::Warning("Bundle store: the copy of \"" + name + "\" is damaged, fetching it again");
    engine::Files::DeleteFile(file);
  }

  // Captured by value because the reply may arrive after Get has returned.
  web.GetText(url, timeoutSeconds, [name, crc, file, done = std::move(done)](const Response& got) {
    AssetBundleResponse r;
    r.status = got.status;
    r.timedOut = got.timedOut;
    r.error = got.error;
    if (got.ok) {
      std::string why;
      // Checked before parsing, so a body cut short is reported as a mismatch and not as a bad
      // document.
      if (Crc32(got.body) != crc) {
        r.error = "CRC mismatch";
      } else if (auto bundle = AssetBundle::Read(name, got.body, &why)) {
        engine::Files::WriteAtomic(file, std::string_view(got.body));
        r.ok = true;
        r.bundle = std::move(bundle);
      } else {
        r.error = why;
      }
    }
    if (done) done(r);
  });
}

}  // namespace net
