/*
 * Turns a relative resource path into a file and reads it as text, bytes or JSON. The load methods
 * go through a find method, which checks the path, then tries the roots in order and stops at the
 * first one with a match. A path that is refused, missing or ambiguous is logged and gives an
 * empty optional.
 */
#include "engine/Resources.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// The executable does not move while it runs, so the walk is done once.
const std::optional<fs::path>& ResourcesNearExecutable() {
  static const std::optional<fs::path> found = []() -> std::optional<fs::path> {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return std::nullopt;
    // For /opt/app/bin/game this tries /opt/app/bin/resources, then /opt/app/resources, and so on
    // up to /resources.
    for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
      if (fs::is_directory(dir / "resources", ec)) return dir / "resources";
      // The parent of the root is the root itself, so the loop would never end without this break.
      if (dir == dir.root_path()) break;
    }
    return std::nullopt;
  }();
  return found;
}

// A resource path names something inside a root: relative, without "..".
std::optional<fs::path> Relative(std::string_view text) {
  fs::path path(text);
  bool ok = !text.empty() && !path.has_root_path();
  // Looks at the parts before lexically_normal folds "a/../b" into "b", so such a path is refused
  // even though it would stay inside the root.
  for (const fs::path& part : path)
    if (part == "..") ok = false;
  if (!ok) {
    Log::Error("Resource path '" + std::string(text) + "' is not inside the resources");
    return std::nullopt;
  }
  return path.lexically_normal();
}

bool IsFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// Candidates of `rel` in one root: the exact name and, when `extensions` is null, "<name>.<anything>".
std::vector<fs::path> Candidates(const fs::path& root, const fs::path& rel, const std::vector<std::string>* extensions) {
  std::vector<fs::path> found;
  fs::path exact = root / rel;
  if (IsFile(exact)) found.push_back(exact);
  if (extensions) {
    for (const std::string& ext : *extensions) {
      fs::path p = exact;
      // Appends to the whole name, so "level.1" becomes "level.1.json"; replace_extension would
      // lose the ".1".
      p += ext;
      if (IsFile(p)) found.push_back(p);
    }
    return found;
  }
  std::error_code ec;
  // The dot keeps "Foo" from matching "Foobar.png", and keeps the exact file "Foo", already added
  // above, from being listed twice.
  std::string prefix = rel.filename().string() + ".";
  // A folder that is absent from this root sets ec, which ends the loop with no match instead of
  // throwing.
  for (fs::directory_iterator it(exact.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 && IsFile(it->path()))
      found.push_back(it->path());
  }
  return found;
}

std::optional<fs::path> Find(std::string_view text, const std::vector<std::string>* extensions) {
  std::optional<fs::path> rel = Relative(text);
  if (!rel) return std::nullopt;
  for (const fs::path& root : Resources::Roots()) {
    std::vector<fs::path> found = Candidates(root, *rel, extensions);
    if (found.size() == 1) return found.front();
    if (found.size() > 1) {
      std::string names;
      for (const fs::path& p : found) names += " " + p.filename().string();
      Log::Error("Resource '" + std::string(text) + "' is ambiguous in " + root.string() + ":" + names);
      // An ambiguous name ends the search here, even if a later root holds a single match.
      return std::nullopt;
    }
  }
  Log::Error("Resource '" + std::string(text) + "' not found");
  return std::nullopt;
}

}  // namespace

std::vector<fs::path> Resources::Roots() {
  const AppSettings& s = Settings::Get();
  // The sources are alternatives and are never merged: roots from the settings hide both the
  // environment variable, which counts as unset when empty, and the folder near the executable.
  if (!s.resourceRoots.empty()) return s.resourceRoots;
  const char* env = std::getenv("CF_RESOURCES");
  if (env && *env) return {fs::path(env)};
  if (const auto& near = ResourcesNearExecutable()) return {*near};
  return {};
}

std::optional<fs::path> Resources::FindText(std::string_view path) {
  static const std::vector<std::string> kTextExtensions = {".json", ".txt"};
  return Find(path, &kTextExtensions);
}

std::optional<fs::path> Resources::FindFile(std::string_view path) { return Find(path, nullptr); }

std::optional<std::string> Resources::LoadText(std::string_view path) {
  std::optional<fs::path> file = FindText(path);
  if (!file) return std::nullopt;
  return Files::ReadText(*file);
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view path) {
  std::optional<fs::path> file = FindFile(path);
  if (!file) return std::nullopt;
  return Files::ReadBytes(*file);
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
  std::optional<std::string> text = LoadText(path);
  if (!text) return std::nullopt;
  try {
    return nlohmann::json::parse(*text);
  } catch (const nlohmann::json::exception& e) {
    Log::Error("Resource '" + std::string(path) + "' is not valid JSON: " + e.what());
    return std::nullopt;
  }
}

void Resources::LogAssetError(std::string_view path, const char* what) {
  Log::Error("Resource '" + std::string(path) + "' does not fit its asset type: " + what);
}

}  // namespace engine
