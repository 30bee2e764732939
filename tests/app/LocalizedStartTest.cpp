/*
 * Plays the first-run windows on an Arabic and an English device and checks what three title
 * labels drew. The drawn text is read back from the "text" log lines, and the expected text comes
 * from the localisation files. English is compared as it stands, while Arabic is first reversed
 * and mapped from presentation forms back to plain letters.
 */
#include <gtest/gtest.h>
#include <unicode/unorm2.h>

#include <algorithm>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Autoplay.h"
#include "app/GlobalInstaller.h"
#include "content/Scenes.h"
#include "core/ArabicShaper.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "sdk/DeviceLocale.h"
#include "support/WorldFixture.h"

namespace {

// The letters behind presentation forms, as Unicode's compatibility mapping gives them (ICU).
std::u32string Letters(const std::u32string& shown) {
  // One UTF-16 unit per code point, which holds only up to U+FFFF; the Arabic presentation forms
  // lie below that.
  std::u16string in(shown.begin(), shown.end());
  UErrorCode error = U_ZERO_ERROR;
  const UNormalizer2* nfkc = unorm2_getNFKCInstance(&error);
  // The mapping can lengthen the text: the lam-alef ligature U+FEFB becomes the two letters U+0644
  // U+0627.
  std::u16string out(in.size() * 4 + 4, u'\0');
  const int32_t n = unorm2_normalize(nfkc, in.data(), static_cast<int32_t>(in.size()), out.data(),
                                     static_cast<int32_t>(out.size()), &error);
  EXPECT_TRUE(U_SUCCESS(error)) << u_errorName(error);
  return std::u32string(out.begin(), out.begin() + std::max(n, 0));
}

// The vowel marks U+064B to U+065F and the superscript alef U+0670. They are dropped from the
// expected text only, so a mark that was drawn fails the comparison.
bool IsDiacritic(char32_t c) { return (c >= 0x064B && c <= 0x065F) || c == 0x0670; }

class LocalizedStartTest : public testing_support::WorldFixture {
 protected:
  void TearDown() override {
    // The locale is set through a static call and not on the world, so it is reset here before the
    // next test starts.
    sdk::DeviceLocale::Reset();
    WorldFixture::TearDown();
  }
  // A fresh install on a device in that language, played through its first-run windows.
  void PlayFirstRun(const char* locale) {
    sdk::DeviceLocale::Set(locale);
    content::RegisterContent(*world);
    world->BuildProjectContainer([](di::Container& c) { app::InstallProject(c); });
    world->LoadScene(content::kFirstScene);
    app::Autoplay autoplay;
    for (double t = 0; t < 10; t += world->frameSeconds()) {
      autoplay.Update(*world);
      world->Step();
    }
  }
  static std::string FileText(const char* language, const std::string& key) {
    std::optional<nlohmann::json> file = engine::Resources::LoadJson(std::string("Localization/Text/") + language);
    return file ? (*file)["TextValues"].value(key, "") : "";
  }
  // What the first trace line of the label showed after "<object> <key> <dir>: ".
  static std::optional<std::string> Shown(const std::string& object, const std::string& key, const char* direction) {
    // For example "AppName Common.AppName rtl: ". A label drawn in the other direction has no such
    // line and gives nullopt.
    const std::string head = object + " " + key + " " + direction + ": ";
    for (const auto& l : engine::Log::Lines("text"))
      if (l.text.starts_with(head)) return l.text.substr(head.size());
    return std::nullopt;
  }

  struct Label {
    const char* object;
    const char* key;
  };
  static constexpr Label kLabels[] = {
      {"AppName", "Common.AppName"}, {"AgeTitle", "FirstRun.Age.Title"}, {"TermsTitle", "FirstRun.Terms.Title"}};
};

TEST_F(LocalizedStartTest, ArabicTitlesReadRightToLeftInJoinedForms) {
  PlayFirstRun("ar_EG");
  for (const Label& label : kLabels) {
    SCOPED_TRACE(label.key);
    std::optional<std::string> shown = Shown(label.object, label.key, "rtl");
    ASSERT_TRUE(shown);
    std::u32string drawn = core::Utf8ToUtf32(*shown);
    for (char32_t c : drawn) EXPECT_FALSE(c >= 0x0621 && c <= 0x064A) << "every letter in a presentation form";

    // Reversed before Letters, not after: a ligature maps to its letters in reading order, and a
    // later reversal would swap them.
    std::reverse(drawn.begin(), drawn.end());  // read from the right
    std::u32string expected;
    for (char32_t c : core::Utf8ToUtf32(FileText("ar", label.key)))
      if (!IsDiacritic(c)) expected += c;
    EXPECT_EQ(core::Utf32ToUtf8(Letters(drawn)), core::Utf32ToUtf8(expected));
  }
}

TEST_F(LocalizedStartTest, EnglishTitlesReadLeftToRightAsWritten) {
  PlayFirstRun("en_US");
  for (const Label& label : kLabels) {
    SCOPED_TRACE(label.key);
    // A missing trace line is nullopt, which equals no string, so it fails here too.
    EXPECT_EQ(Shown(label.object, label.key, "ltr"), FileText("en", label.key));
  }
}

}  // namespace
