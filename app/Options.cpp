/*
 * Turns the command-line arguments into an Options value, or into an error text for the first
 * problem found. ParseOptions walks the arguments once, fetching an option's value through a local
 * helper and checking it with the small parsers above it before storing it. Rules that involve two
 * options are checked after the walk, so the order of the options does not matter to them. The
 * names of the autoplay visits come from one table, which the parser, the usage text and the error
 * message share.
 */
#include "app/Options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

#include "core/LevelId.h"

namespace app {
namespace {

// Whole numbers and plain decimals only ("12", "2.5"): no sign, spaces, exponents or hex.
bool IsPlainDecimal(const std::string& text) {
  // Counting digits apart from dots refuses "" and a lone ".", while "5." and ".5" pass.
  size_t digits = 0, dots = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') ++digits;
    else if (c == '.') ++dots;
    else return false;
  }
  return digits > 0 && dots <= 1;
}

// Succeeds only if the whole text is one number that fits T: "12abc" stops early and fails, and
// 4294967296 is out of range for a 32-bit seed. On failure out may already have been written, so
// callers must not use it.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    // Needed because from_chars would also accept a minus sign, "inf" and "nan".
    if (!IsPlainDecimal(text)) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::fixed);
    return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(out);
  } else {
    // A minus sign is accepted here for signed types, so the caller of a signed parse must check
    // the range itself; for an unsigned type "-5" fails.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
  }
}

// "http://" or "https://" (any case) and something after it.
bool IsWebUrl(const std::string& text) {
  auto lower = text;
  // The cast matters: tolower is undefined for negative values, which a plain char can hold for
  // bytes above 127.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (std::string_view scheme : {"http://", "https://"})
    if (lower.size() > scheme.size() && lower.compare(0, scheme.size(), scheme) == 0) return true;
  return false;
}

// Ties the name typed on the command line to its visit.
struct VisitName {
  std::string_view name;
  AutoplayVisit visit;
};
// A new visit needs a row here to be accepted by the parser; the usage and error texts then list
// it without further change.
constexpr VisitName kAutoplayVisits[] = {
    {"tester", AutoplayVisit::Tester},
    {"parent", AutoplayVisit::Parent},
};

// Joins the table's names, putting last before the final one. With the two rows here, "|" and "|"
// give "tester|parent", while ", " and " or " give "tester or parent".
std::string VisitNames(std::string_view separator, std::string_view last) {
  std::string out;
  const size_t n = std::size(kAutoplayVisits);
  for (size_t i = 0; i < n; ++i) {
    if (i > 0) out += i + 1 == n ? last : separator;
    out += kAutoplayVisits[i].name;
  }
  return out;
}

}  // namespace

// An exact, case-sensitive match: "Tester" yields nothing.
std::optional<AutoplayVisit> ParseAutoplayVisit(const std::string& name) {
  for (const VisitName& v : kAutoplayVisits)
    if (v.name == name) return v.visit;
  return std::nullopt;
}


std::string UsageText() {
  return "usage: candy-factory [--frames N | --seconds S] [--seed N] [--data-dir DIR] [--resources DIR]\n"
         "                     [--debug-build] [--platform android|ios|editor] [--language CODE]\n"
         "                     [--realtime] [--trace] [--autoplay] [--plexa-url URL] [--scene NAME]\n"
         "                     [--build-type freemium|premium|adsonly]\n"
         "                     [--parental-gate none|numeric|math] [--autoplay-gate pass|fail]\n"
         "                     [--autoplay-visit " + VisitNames("|", "|") + "]...\n"
         "                     [--background S:D]...\n";
}

// A repeated single-value option keeps its last value, while backgrounds and visits collect. Help
// does not stop the parse, so a later bad argument still makes it fail.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    // Refers to the element, not to i, so it still names the option after the helper has advanced
    // i.
    const std::string& a = args[i];
    // Fetches the argument after the option and steps over it. Only a leading "--" marks a missing
    // value, so "--seed -5" reaches the number check and is refused there. An empty argument
    // counts as a value, which is why the folder and language options test for it themselves.
    auto value = [&](std::string& out) {
      // An option name where the value should be means the value was left out.
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--frames") {
      int64_t n = 0;
      if (!value(v)) return std::nullopt;
      // The sign check is needed because "-5" parses as a signed number. Zero frames is accepted.
      if (!ParseNumber(v, n) || n < 0) {
        error = "--frames needs a whole number of frames, not \"" + v + "\"";
        return std::nullopt;
      }
      o.frames = n;
    } else if (a == "--seconds") {
      double s = 0;
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, s) || s < 0) {
        error = "--seconds needs a plain decimal number of seconds, not \"" + v + "\"";
        return std::nullopt;
      }
      o.seconds = s;
    } else if (a == "--background") {
      if (!value(v)) return std::nullopt;
      // Splits at the first colon: "10:2.5" gives at = 10 and seconds = 2.5. In "1:2:3" the second
      // part is "2:3", which is no plain decimal and is refused.
      const size_t colon = v.find(':');
      Options::Background b;
      // The colon test must come first, since the substrings are only meaningful once a colon was
      // found.
      if (colon == std::string::npos || !ParseNumber(v.substr(0, colon), b.at) || b.at < 0 ||
          !ParseNumber(v.substr(colon + 1), b.seconds) || b.seconds < 0) {
        error = "--background needs S:D, game seconds and device-clock seconds, not \"" + v + "\"";
        return std::nullopt;
      }
      o.backgrounds.push_back(b);
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      // Any value from 0 to 4294967295 is valid. A given 0 differs from no seed, which leaves the
      // optional empty.
      uint32_t seed = 0;
      if (!ParseNumber(v, seed)) {
        error = "--seed needs a whole number, not \"" + v + "\"";
        return std::nullopt;
      }
      o.seed = seed;
    } else if (a == "--data-dir") {
      if (!value(v)) return std::nullopt;
      if (v.empty()) {
        error = "--data-dir needs a folder";
        return std::nullopt;
      }
      o.dataDir = v;
    } else if (a == "--resources") {
      if (!value(v)) return std::nullopt;
      if (v.empty()) {
        error = "--resources needs a folder";
        return std::nullopt;
      }
      o.resourcesDir = v;
    } else if (a == "--debug-build") {
      o.debugBuild = true;
    } else if (a == "--platform") {
      if (!value(v)) return std::nullopt;
      if (v != "android" && v != "ios" && v != "editor") {
        error = "--platform is android, ios or editor, not \"" + v + "\"";
        return std::nullopt;
      }
      o.platform = v;
    } else if (a == "--language") {
      if (!value(v)) return std::nullopt;
      if (v.empty()) {
        error = "--language needs a language code such as en";
        return std::nullopt;
      }
      o.language = v;
    } else if (a == "--realtime") {
      o.realtime = true;
    } else if (a == "--trace") {
      o.trace = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--plexa-url") {
      if (!value(v)) return std::nullopt;
      // The scheme check ignores case, but the address is stored as typed.
      if (!IsWebUrl(v)) {
        error = "--plexa-url needs an http or https address, not \"" + v + "\"";
        return std::nullopt;
      }
      o.plexaUrl = v;
    } else if (a == "--scene") {
      if (!value(v)) return std::nullopt;
      // The parse only vets the name; the text itself is stored.
      if (!core::ParseLevelId(v)) {
        error = "--scene is Logo, MainMenu, Factory, Runner or City, not \"" + v + "\"";
        return std::nullopt;
      }
      o.scene = v;
    } else if (a == "--build-type") {
      if (!value(v)) return std::nullopt;
      if (v != "freemium" && v != "premium" && v != "adsonly") {
        error = "--build-type is freemium, premium or adsonly, not \"" + v + "\"";
        return std::nullopt;
      }
      o.buildType = v;
    } else if (a == "--parental-gate") {
      if (!value(v)) return std::nullopt;
      if (v != "none" && v != "numeric" && v != "math") {
        error = "--parental-gate is none, numeric or math, not \"" + v + "\"";
        return std::nullopt;
      }
      o.parentalGate = v;
    } else if (a == "--autoplay-gate") {
      if (!value(v)) return std::nullopt;
      if (v != "pass" && v != "fail") {
        error = "--autoplay-gate is pass or fail, not \"" + v + "\"";
        return std::nullopt;
      }
      o.autoplayGate = v;
    } else if (a == "--autoplay-visit") {
      if (!value(v)) return std::nullopt;
      const auto visit = ParseAutoplayVisit(v);
      if (!visit) {
        error = "--autoplay-visit is " + VisitNames(", ", " or ") + ", not \"" + v + "\"";
        return std::nullopt;
      }
      // A repeat is dropped without an error and the first position counts: parent, tester, parent
      // becomes parent, tester.
      if (std::find(o.autoplayVisits.begin(), o.autoplayVisits.end(), *visit) == o.autoplayVisits.end())
        o.autoplayVisits.push_back(*visit);
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else {
      error = "unknown option \"" + a + "\"";
      return std::nullopt;
    }
  }
  // Checked after the loop so that --autoplay may also follow the visits.
  if (!o.autoplayVisits.empty() && !o.autoplay) {
    error = "--autoplay-visit needs --autoplay";
    return std::nullopt;
  }
  // Tests whether the options were given, not their values, so "--frames 0 --seconds 0" is refused
  // too.
  if (o.frames && o.seconds) {
    error = "give --frames or --seconds, not both";
    return std::nullopt;
  }
  return o;
}

}  // namespace app
