/*
 * Swaps the content of several files as a group, in passes over one list: check, prepare, rename.
 * No target changes before the rename pass, so a failure earlier only has to delete what was
 * prepared. The steps carry each file's paths from the second pass to the third, and an emptied
 * kept path tells the final clean-up that there is no copy to delete.
 */
#include "app/ReplaceFiles.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/Files.h"

namespace app {
namespace fs = std::filesystem;

namespace {

std::string SystemRename(const fs::path& from, const fs::path& to) {
  return ::rename(from.c_str(), to.c_str()) == 0 ? std::string() : std::strerror(errno);
}

const char* KindOf(fs::file_type type) {
  switch (type) {
    case fs::file_type::directory: return "a folder";
    case fs::file_type::symlink: return "a link";
    case fs::file_type::fifo: return "a pipe";
    case fs::file_type::socket: return "a socket";
    case fs::file_type::block:
    case fs::file_type::character: return "a device";
    default: return "not a regular file";
  }
}

// Why the target cannot be replaced, or nothing.
std::optional<std::string> CannotReplace(const fs::path& target) {
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(target, ec);
  // A missing target can come with an error code set as well; it passes, since the rename will
  // create it.
  if (ec && status.type() != fs::file_type::not_found) return ec.message();
  if (status.type() != fs::file_type::not_found && status.type() != fs::file_type::regular)
    return std::string("it is ") + KindOf(status.type());
  // A bare name such as "a.txt" has an empty parent path, which means the current folder.
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  if (!fs::is_directory(folder, ec)) return "its folder " + folder.string() + " does not exist";
  // A rename changes the folder's entries, so the folder's permission decides, not the file's.
  if (::access(folder.c_str(), W_OK) != 0) return "its folder cannot be written: " + std::string(std::strerror(errno));
  return std::nullopt;
}

struct Step {
  fs::path target;
  fs::path temporary;  // the new content, until renamed over the target
  fs::path kept;       // the old content while the others are renamed; empty when it was absent
};

}  // namespace

std::optional<std::string> ReplaceFiles(const std::vector<Replacement>& files, const RenameFile& renameFile) {
  const RenameFile& rename = renameFile ? renameFile : RenameFile(SystemRename);
  for (const Replacement& f : files)
    if (auto why = CannotReplace(f.target)) return "cannot replace " + f.target.string() + ": " + *why;

  std::vector<Step> steps;
  // A temporary already renamed away is no trouble here: removing a missing file is not an error,
  // and other failures are dropped so that the caller's reason stands.
  auto cleanUp = [&steps] {
    std::error_code ec;
    for (const Step& s : steps) {
      fs::remove(s.temporary, ec);
      if (!s.kept.empty()) fs::remove(s.kept, ec);
    }
  };
  for (const Replacement& f : files) {
    // Recorded before the write, so that cleanUp also covers a temporary whose write failed.
    Step& s = steps.emplace_back(Step{f.target, engine::Files::TemporaryFor(f.target), {}});
    std::string why;
    if (!engine::Files::WriteAtomic(s.temporary, f.text, &why)) {
      cleanUp();
      return why;
    }
    std::error_code ec;
    // A new target has no old content. Its kept path stays empty, which the undo below reads as
    // "remove it".
    if (fs::symlink_status(f.target, ec).type() != fs::file_type::regular) continue;
    // A second name for the old file costs nothing and survives the rename over the first.
    s.kept = engine::Files::TemporaryFor(f.target);
    // Where the file system refuses a hard link, a real copy takes its place.
    if (::link(f.target.c_str(), s.kept.c_str()) != 0 && !fs::copy_file(f.target, s.kept, ec)) {
      const std::string reason = "cannot keep a copy of " + f.target.string() + ": " +
                                 (ec ? ec.message() : std::string(std::strerror(errno)));
      s.kept.clear();
      cleanUp();
      return reason;
    }
  }

  for (size_t i = 0; i < steps.size(); ++i) {
    const std::string why = rename(steps[i].temporary, steps[i].target);
    if (why.empty()) continue;
    std::string reason = "cannot replace " + steps[i].target.string() + ": " + why;
    // Undoes only the renames that succeeded: when the third of three files fails (i = 2), steps 0
    // and 1 are put back.
    for (size_t j = 0; j < i; ++j) {
      Step& s = steps[j];
      std::error_code ec;
      std::string back;
      if (s.kept.empty()) {
        if (!fs::remove(s.target, ec) && ec) back = ec.message();
      } else {
        back = rename(s.kept, s.target);
      }
      if (back.empty()) {
        s.kept.clear();  // it is the target again
      } else {
        reason += "; " + s.target.string() + " could not be put back (" + back + ")";
        if (!s.kept.empty()) reason += ", its old content is in " + s.kept.string();
        s.kept.clear();  // kept for the maintainer
      }
    }
    cleanUp();
    return reason;
  }
  cleanUp();
  return std::nullopt;
}

}  // namespace app
