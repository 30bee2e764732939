#include <gtest/gtest.h>

#include <string>

#include "core/ArabicShaper.h"
#include "ui/Censor.h"
#include "ui/CensorDictionary.h"

namespace {

using ui::Censor;
using ui::CensorDictionary;

TEST(CensorTest, FindsAListedWordOnlyAtTheVeryStart) {
  struct Case {
    const char* text;
    bool found;
  };
  const Case cases[] = {
      // A stem at the start, whatever the case, look-alikes or spacing.
      {"хуй", true},
      {"ХуЙня какая-то", true},
      {"Пиздец", true},
      {"ПЕЗДА", true},
      {"Ёбаный", true},
      {"xyй", true},
      {"p1zd", false},  // 1 stands for no letter
      {"pizdec", true},
      {"6ля", true},
      {"dro4it", true},
      {"г0вно", true},
      {"х у й", true},
      {"с у к а", true},
      {"х  уй", false},  // one space between letters, not two
      // A prefix before the stem, also spaced apart.
      {"нахуй", true},
      {"pohuy", true},
      {"Заебал", true},
      {"ОТЪЕБИСЬ", true},
      {"съебался", true},
      {"выблядок", true},
      {"на хуй", true},
      {"мозгоеб", true},
      // One step's spellings, tried in order.
      {"пидор", true},
      {"пидарас", true},
      {"пидр", true},
      {"гандон", true},
      {"гондон", true},
      // The word elsewhere than at the very start.
      {"ты сука", false},
      {" хуй", false},
      {"1хуй", false},
      {"ну нахуй", false},
      {"\xff\xfeхуй", false},
      // Ordinary words and text.
      {"", false},
      {"привет", false},
      {"небо", false},
      {"победа", false},
      {"обед", false},
      {"хутор", false},
      {"хулиган", false},
      {"похудеть", false},
      {"выхухоль", false},
      {"мандарин", false},
      {"Jones", false},
      {"ху", false},
      {"\xff\xfe", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Censor::ContainsObsceneLanguage(c.text), c.found) << c.text;
}

TEST(CensorTest, ALookAheadDecidesOnTheLetterThatFollows) {
  struct Case {
    const char* text;
    bool found;
  };
  const Case cases[] = {
      // A stem shared with ordinary words needs a vowel after it.
      {"мудак", true},   {"мудрый", false}, {"умудриться", false}, {"сука", true},
      {"сукно", false},  {"сук", false},    {"сук а", true},       {"долбоёб", true},
      {"долбо", false},
      // "с" and "в" go only before a consonant, so "себя" and "веб" stay clear.
      {"спиздил", true}, {"себя", false},   {"веб", false},        {"впиздячить", true},
  };
  for (const Case& c : cases) EXPECT_EQ(Censor::ContainsObsceneLanguage(c.text), c.found) << c.text;
}

// A slip in the lists (a Latin letter in a spelling, a prefix that admits nothing) would
// silently weaken the filter.
TEST(CensorTest, EveryListedFragmentIsSpelledInCyrillicAndTakesPart) {
  auto cyrillicLower = [](const ui::CensorFragment& f) {
    for (const auto& spellings : f.steps)
      for (const auto& spelling : spellings)
        for (char32_t c : spelling)
          if (c < U'а' || (c > U'я' && c != U'ё')) return false;
    return !f.steps.empty();
  };
  auto firstSpelling = [](const ui::CensorFragment& f) {
    std::u32string s;
    for (const auto& spellings : f.steps) s += spellings.front();
    return core::Utf32ToUtf8(s);
  };
  EXPECT_EQ(CensorDictionary::Pretex().size(), 37u);
  EXPECT_EQ(CensorDictionary::Badwords().size(), 17u);
  for (const auto& stem : CensorDictionary::Badwords()) {
    EXPECT_TRUE(cyrillicLower(stem)) << firstSpelling(stem);
    EXPECT_TRUE(Censor::ContainsObsceneLanguage(firstSpelling(stem) + "а")) << firstSpelling(stem);
  }
  for (const auto& prefix : CensorDictionary::Pretex()) {
    const std::string p = firstSpelling(prefix);
    EXPECT_TRUE(cyrillicLower(prefix)) << p;
    EXPECT_TRUE(Censor::ContainsObsceneLanguage(p + "пизда") || Censor::ContainsObsceneLanguage(p + "ебать")) << p;
  }
}

}  // namespace
