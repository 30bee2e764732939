// Reads every quoted include of the folders listed in an include-order file and fails on
// one that reaches a folder listed later than the including file's own: such a header
// belongs to a library that is not linked below it.
//
// Usage: include-order-check <source root> <order file>
// Exit 0: every include keeps the order; 1: some do not (each named by file and line);
// 2: the order file cannot be read or lists nothing.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Order {
  std::vector<std::string> folders;  // lowest first

  /// The rank of the longest listed folder holding `path` (relative, '/'-separated).
  std::optional<size_t> RankOf(const std::string& path) const {
    std::optional<size_t> best;
    size_t bestLength = 0;
    for (size_t i = 0; i < folders.size(); ++i) {
      const std::string& f = folders[i];
      if (path.size() > f.size() && path.compare(0, f.size(), f) == 0 && path[f.size()] == '/' &&
          f.size() >= bestLength) {
        best = i;
        bestLength = f.size();
      }
    }
    return best;
  }
};

std::optional<Order> ReadOrder(const fs::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  Order order;
  std::string line;
  while (std::getline(in, line)) {
    line = line.substr(0, line.find('#'));
    line.erase(std::remove_if(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c); }), line.end());
    while (!line.empty() && line.back() == '/') line.pop_back();
    if (!line.empty()) order.folders.push_back(line);
  }
  if (order.folders.empty()) return std::nullopt;
  return order;
}

bool IsSource(const fs::path& p) {
  static const std::set<std::string> kExtensions{".h", ".hpp", ".cpp", ".cc", ".inl"};
  return kExtensions.contains(p.extension().string());
}

std::string Relative(const fs::path& p, const fs::path& root) {
  return p.lexically_normal().lexically_relative(root).generic_string();
}

/// Where the compiler would find a quoted include: beside the includer, then under the
/// source root, then under each listed folder (each library's own folder is an include
/// directory, which is how the engine's "engine/..." headers are found).
std::optional<std::string> Resolve(const std::string& include, const fs::path& includer, const fs::path& root,
                                   const Order& order) {
  std::vector<fs::path> dirs{includer.parent_path(), root};
  for (const std::string& f : order.folders) dirs.push_back(root / f);
  for (const fs::path& dir : dirs) {
    fs::path candidate = dir / include;
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec)) return Relative(candidate, root);
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: include-order-check <source root> <order file>\n";
    return 2;
  }
  const fs::path root = fs::absolute(argv[1]).lexically_normal();
  const fs::path orderFile = argv[2];
  std::optional<Order> order = ReadOrder(orderFile);
  if (!order) {
    std::cerr << "include-order-check: cannot read a folder list from " << orderFile.string() << "\n";
    return 2;
  }

  std::set<fs::path> files;  // sorted, so the report reads the same on every machine
  for (const std::string& f : order->folders) {
    std::error_code ec;
    if (!fs::is_directory(root / f, ec)) continue;  // a planned library not written yet
    for (auto it = fs::recursive_directory_iterator(root / f, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
      if (it->is_regular_file() && IsSource(it->path())) files.insert(it->path().lexically_normal());
  }

  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  int violations = 0;
  for (const fs::path& file : files) {
    const std::string name = Relative(file, root);
    const size_t own = *order->RankOf(name);
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch m;
      if (!std::regex_search(line, m, kInclude)) continue;
      const std::string include = m[1];
      std::optional<std::string> target = Resolve(include, file, root, *order);
      std::optional<size_t> rank = order->RankOf(target ? *target : include);
      if (!rank || *rank <= own) continue;
      std::cout << name << ":" << number << ": includes \"" << include << "\" of " << order->folders[*rank]
                << ", which is above " << order->folders[own] << " in " << orderFile.filename().string() << "\n";
      ++violations;
    }
  }
  if (violations) {
    std::cout << violations << " include(s) reach above their library\n";
    return 1;
  }
  return 0;
}
