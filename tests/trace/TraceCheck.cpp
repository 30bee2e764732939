// Holds a run's trace against the trace reference: every line must take a form the reference
// lists under its category, and no move of the built-in player may fall inside a scene change.
//
// The reference's vocabulary is its table whose first header cell is "category": each row names
// a category in its first cell, and every `backticked` span in the other cells is one form of
// that category's text. In a form, <name> stands for one word (no space), <name...> for any
// text, N for a whole number, and a|b (written \| in the table) for one of the words.
//
// Usage: trace-check <reference.md> <trace file>...
// Exit 0: every line known and no move inside a load; 1: some lines are not (each named by file
// and line); 2: the reference or a trace cannot be read, or the reference lists no form.
#include <cctype>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

using Vocabulary = std::map<std::string, std::vector<std::regex>>;

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The cells of a table row; "\|" stays inside its cell, as "|".
std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::string cell;
  for (size_t i = 1; i < row.size(); ++i) {
    if (row[i] == '\\' && i + 1 < row.size() && row[i + 1] == '|') {
      cell += '|';
      ++i;
    } else if (row[i] == '|') {
      cells.push_back(Trim(cell));
      cell.clear();
    } else {
      cell += row[i];
    }
  }
  if (!Trim(cell).empty()) cells.push_back(Trim(cell));
  return cells;
}

std::string Escaped(const std::string& literal) {
  static const std::string kSpecial = R"(\^$.|?*+()[]{})";
  std::string out;
  for (char c : literal) {
    if (kSpecial.find(c) != std::string::npos) out += '\\';
    out += c;
  }
  return out;
}

// A run of letters, digits and bars in a form: a number, one of several words, or itself.
std::string RunPattern(const std::string& run) {
  if (run == "N") return "-?[0-9]+";
  if (run.find('|') == std::string::npos) return Escaped(run);
  std::string out = "(?:";
  size_t from = 0;
  for (size_t bar; (bar = run.find('|', from)) != std::string::npos; from = bar + 1)
    out += Escaped(run.substr(from, bar - from)) + "|";
  return out + Escaped(run.substr(from)) + ")";
}

// Literal text of a form; punctuation stands for itself ("N," is a number and a comma).
std::string LiteralPattern(const std::string& text) {
  std::string out, run;
  for (char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '|') {
      run += c;
      continue;
    }
    out += RunPattern(run) + Escaped(std::string(1, c));
    run.clear();
  }
  return out + RunPattern(run);
}

std::string FormPattern(const std::string& form) {
  std::string out, literal;
  for (size_t i = 0; i < form.size(); ++i) {
    const size_t close = form[i] == '<' ? form.find('>', i) : std::string::npos;
    if (close == std::string::npos) {
      literal += form[i];
      continue;
    }
    out += LiteralPattern(literal);
    literal.clear();
    const std::string name = form.substr(i + 1, close - i - 1);
    out += name.ends_with("...") ? ".*" : "[^ ]+";
    i = close;
  }
  return out + LiteralPattern(literal);
}

std::optional<Vocabulary> ReadVocabulary(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  Vocabulary vocabulary;
  bool inTable = false, vocabularyTable = false;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] != '|') {
      inTable = false;
      continue;
    }
    const std::vector<std::string> cells = Cells(line);
    if (!inTable) {  // the header row
      inTable = true;
      vocabularyTable = !cells.empty() && cells[0] == "category";
      continue;
    }
    if (!vocabularyTable || cells.empty() || cells[0].starts_with("---")) continue;
    std::string category = cells[0];
    std::erase(category, '`');
    for (size_t c = 1; c < cells.size(); ++c)
      for (size_t open = cells[c].find('`'); open != std::string::npos; open = cells[c].find('`', open)) {
        const size_t close = cells[c].find('`', open + 1);
        if (close == std::string::npos) break;
        vocabulary[category].emplace_back("^" + FormPattern(cells[c].substr(open + 1, close - open - 1)) + "$");
        open = close + 1;
      }
  }
  if (vocabulary.empty()) return std::nullopt;
  return vocabulary;
}

bool Known(const Vocabulary& vocabulary, const std::string& category, const std::string& text) {
  const auto forms = vocabulary.find(category);
  if (forms == vocabulary.end()) return false;
  for (const std::regex& form : forms->second)
    if (std::regex_match(text, form)) return true;
  return false;
}

// A scene change runs from the load screen's showing (else the load's start) until the screen
// is hidden (else the scene is loaded).
struct LoadWatch {
  bool loading = false, screen = false;
  void See(const std::string& text) {
    if (text.starts_with("load screen shown ")) loading = screen = true;
    if (text.starts_with("load start ")) loading = true;
    if (text.starts_with("loaded ") && !screen) loading = false;
    if (text.starts_with("load screen hidden ")) loading = screen = false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: trace-check <reference.md> <trace file>...\n";
    return 2;
  }
  const std::optional<Vocabulary> vocabulary = ReadVocabulary(argv[1]);
  if (!vocabulary) {
    std::cerr << argv[1] << ": no table of line forms by category\n";
    return 2;
  }
  static const std::regex kLine(R"(^-?[0-9]+\.[0-9]{2} ([^ ]+) (.*)$)");
  int bad = 0;
  for (int f = 2; f < argc; ++f) {
    std::ifstream in(argv[f]);
    if (!in) {
      std::cerr << argv[f] << ": cannot be read\n";
      return 2;
    }
    LoadWatch load;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch parts;
      const bool shaped = std::regex_match(line, parts, kLine);
      const std::string category = shaped ? parts[1].str() : "", text = shaped ? parts[2].str() : "";
      if (!shaped || !Known(*vocabulary, category, text)) {
        std::cout << argv[f] << ":" << number << ": no form in the reference: " << line << "\n";
        ++bad;
        continue;
      }
      if (category == "scene") load.See(text);
      if (category == "autoplay" && load.loading) {
        std::cout << argv[f] << ":" << number << ": a move inside a scene change: " << line << "\n";
        ++bad;
      }
    }
  }
  if (bad) std::cout << bad << " line(s) break the trace reference\n";
  return bad ? 1 : 0;
}
