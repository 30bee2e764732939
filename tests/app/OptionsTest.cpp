/*
 * Pins down what app::ParseOptions accepts, what it refuses and what it leaves at a default. An
 * accepted list gives a filled optional, and a refused one gives an empty optional with a reason
 * in the error string. The tests cover one long valid list, the empty list, a table of bad lists
 * and the accepted spellings of seconds.
 */
#include <gtest/gtest.h>

#include "app/Options.h"

namespace {

TEST(OptionsTest, ReadsEveryOption) {
  std::string error;
  // --frames is left out because it cannot be combined with --seconds. The visits tester, parent,
  // tester must come back as Tester, Parent: the order of first mention, without the repeat.
  auto o = app::ParseOptions({"--seconds", "2.5", "--seed", "7", "--data-dir", "/tmp/d", "--resources", "/tmp/r",
                              "--debug-build", "--platform", "ios", "--language", "ar", "--realtime", "--trace", "--autoplay",
                              "--plexa-url", "https://{server}.example.org", "--scene", "Factory", "--build-type", "premium",
                              "--parental-gate", "math", "--autoplay-gate", "pass", "--autoplay-visit", "tester",
                              "--autoplay-visit", "parent", "--autoplay-visit", "tester"},
                             error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(*o->seconds, 2.5);
  EXPECT_FALSE(o->frames);
  EXPECT_EQ(o->seed, 7u);
  EXPECT_EQ(o->dataDir, "/tmp/d");
  EXPECT_EQ(o->resourcesDir, "/tmp/r");
  EXPECT_TRUE(o->debugBuild && o->realtime && o->trace && o->autoplay);
  EXPECT_EQ(o->platform, "ios");
  EXPECT_EQ(o->language, "ar");
  EXPECT_EQ(o->plexaUrl, "https://{server}.example.org");
  EXPECT_EQ(o->scene, "Factory");
  EXPECT_EQ(o->buildType, "premium");
  EXPECT_EQ(o->parentalGate, "math");
  EXPECT_EQ(o->autoplayGate, "pass");
  EXPECT_EQ(o->autoplayVisits, (std::vector<app::AutoplayVisit>{app::AutoplayVisit::Tester, app::AutoplayVisit::Parent}))
      << "each visit once";
  auto defaults = app::ParseOptions({}, error);
  EXPECT_EQ(defaults->parentalGate, "none");
  EXPECT_EQ(defaults->autoplayGate, "fail");
  EXPECT_TRUE(defaults->autoplayVisits.empty());
  EXPECT_FALSE(defaults->seed) << "no seed named: the run draws one";
}

TEST(OptionsTest, BadInputIsRefusedWithAReason) {
  // Each row is a whole argument list. The rows with a wrongly spelled visit also carry
  // --autoplay, so that the spelling is refused and not the absent player.
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"},         {"--frames", "ten"}, {"--frames", "-1"},        {"--seconds", "nan"},
      {"--platform", "pc"}, {"--bogus"},         {"--frames", "1", "--seconds", "1"}, {"--seed", "1.5"},
      // An option name where a value belongs is a missing value, not a folder called "--trace".
      {"--data-dir", "--trace", "--frames", "1"}, {"--seed", "--frames"},
      // --seconds is a plain decimal, as strict as --frames.
      {"--seconds", " 5"}, {"--seconds", "0x1p3"}, {"--seconds", "1e3"}, {"--seconds", "+5"},
      {"--seconds", "-1"}, {"--seconds", "."}, {"--seconds", "5 "}, {"--seconds", "inf"},
      {"--plexa-url", "ftp://example.org"}, {"--plexa-url", "file:///etc"}, {"--plexa-url", "example.org"},
      {"--plexa-url", "http://"},
      {"--scene", "Nowhere"}, {"--scene", "factory"}, {"--scene"}, {"--build-type", "gold"}, {"--build-type"},
      {"--parental-gate", "Math"}, {"--parental-gate"}, {"--autoplay-gate", "maybe"}, {"--autoplay-gate"},
      {"--autoplay", "--autoplay-visit", "Tester"}, {"--autoplay", "--autoplay-visit", "Parent"}, {"--autoplay", "--autoplay-visit"},
      // A visit is a place the built-in player goes: without it there is no one to go.
      {"--autoplay-visit", "tester"}, {"--autoplay-visit", "parent"},
  };
  for (const auto& args : bad) {
    // Fresh for each row, so that a reason left by an earlier row cannot satisfy the check below.
    std::string error;
    EXPECT_FALSE(app::ParseOptions(args, error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
  }
}

TEST(OptionsTest, SecondsTakeWholeAndDecimalNumbers) {
  // A trailing point is accepted, though a point alone is refused above. All three values are
  // exact in binary, so they can be compared with plain equality.
  for (const auto& [text, seconds] : std::vector<std::pair<std::string, double>>{{"5", 5}, {"0.25", 0.25}, {"12.", 12}}) {
    std::string error;
    auto o = app::ParseOptions({"--seconds", text}, error);
    ASSERT_TRUE(o) << text << ": " << error;
    EXPECT_EQ(*o->seconds, seconds);
  }
}

}  // namespace
