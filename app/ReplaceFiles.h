#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// A file to replace and its new content.
struct Replacement {
  std::filesystem::path target;
  std::string text;
};

/// Renames `from` over `to`: empty when done, else why not. The default is the system's rename;
/// tests hand in one that fails.
using RenameFile = std::function<std::string(const std::filesystem::path& from, const std::filesystem::path& to)>;

/// Replaces every target or none. First checks that each can be replaced (absent or a regular
/// file, in a writable folder), then writes every new content beside its target and keeps a
/// copy of every old one, and only then renames. When a rename still fails, the targets
/// already replaced get their old content back (or are removed again when they were new).
/// Nothing is left behind either way. Returns nothing when done, else the reason.
std::optional<std::string> ReplaceFiles(const std::vector<Replacement>& files, const RenameFile& rename = {});

}  // namespace app
