/*
 * Pins down how a locale tag is parsed, normalised, refused and taken from the process
 * environment. The current locale is static state behind DeviceLocale, so the tests rely on the
 * fixture's reset to begin at en-US, and inside a test a tag stays until another one is accepted.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "sdk/DeviceLocale.h"

namespace {

using sdk::DeviceLocale;
using DeviceLocaleTest = SdkTest;

TEST_F(DeviceLocaleTest, StartsAsUsEnglish) {
  EXPECT_EQ(DeviceLocale::Tag(), "en-US");
  EXPECT_EQ(DeviceLocale::Language(), "en");
  EXPECT_EQ(DeviceLocale::Region(), "US");
}

TEST_F(DeviceLocaleTest, TagsAreReadInAnyCommonSpelling) {
  struct Case {
    const char* input;
    const char* tag;
    const char* language;
    const char* region;
  };
  // The normal form is a lower-case language, a title-case script and an upper-case region:
  // ZH_hant_tw becomes zh-Hant-TW. A script is not taken for a region, so zh-Hans has none, and
  // what follows a dot or @ is dropped.
  const Case cases[] = {
      {"pt-BR", "pt-BR", "pt", "BR"},     {"pt_br", "pt-BR", "pt", "BR"},
      {"zh-Hans", "zh-Hans", "zh", ""},   {"ZH_hant_tw", "zh-Hant-TW", "zh", "TW"},
      {"iw_IL", "iw-IL", "iw", "IL"},     {"in-ID", "in-ID", "in", "ID"},
      {"fr", "fr", "fr", ""},             {"es-419", "es-419", "es", "419"},
      {"de_DE.UTF-8", "de-DE", "de", "DE"}, {"sr_RS@latin", "sr-RS", "sr", "RS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_TRUE(DeviceLocale::Set(c.input));
    EXPECT_EQ(DeviceLocale::Tag(), c.tag);
    EXPECT_EQ(DeviceLocale::Language(), c.language);
    EXPECT_EQ(DeviceLocale::Region(), c.region);
  }
}

TEST_F(DeviceLocaleTest, MalformedTagIsRefusedAndTheLocaleKept) {
  DeviceLocale::Set("pt-BR");
  for (const char* bad : {"", "e", "english", "en-", "en-USA1", "en-US-x", "1a-US", "en-Latn-US-1"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(DeviceLocale::Set(bad));
    EXPECT_EQ(DeviceLocale::Tag(), "pt-BR");
  }
  EXPECT_TRUE(engine::Log::Contains("log", "not a language tag"));
}

TEST_F(DeviceLocaleTest, EnvironmentLocaleIsUsedUnlessItNamesNone) {
  const char* saved[3];
  const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  // Copies the text, because the pointer from getenv may not survive the unsetenv below. Later
  // saved[i] only tells whether the variable was set at all.
  std::string keep[3];
  for (int i = 0; i < 3; ++i) {
    saved[i] = std::getenv(names[i]);
    if (saved[i]) keep[i] = saved[i];
    unsetenv(names[i]);
  }
  setenv("LANG", "ru_RU.UTF-8", 1);
  EXPECT_TRUE(DeviceLocale::LoadFromEnvironment());
  EXPECT_EQ(DeviceLocale::Tag(), "ru-RU");
  // LC_ALL is read ahead of LANG, which still holds ru_RU. C names no language, so the load
  // reports false and ru-RU stays.
  setenv("LC_ALL", "C.UTF-8", 1);
  EXPECT_FALSE(DeviceLocale::LoadFromEnvironment());
  EXPECT_EQ(DeviceLocale::Tag(), "ru-RU");
  for (int i = 0; i < 3; ++i) {
    if (saved[i]) setenv(names[i], keep[i].c_str(), 1);
    else unsetenv(names[i]);
  }
}

}  // namespace
