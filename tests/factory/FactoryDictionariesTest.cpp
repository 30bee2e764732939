/*
 * Checks the id tables of colours, forms, strews and decors, first against the shipped JSON and
 * then against small files laid over it. The dictionaries are constructed directly instead of
 * being resolved from the fixture's container, so a test that replaces files does so before it
 * constructs the dictionary that reads them. A miss is judged by two things together: what the
 * lookup returns and what, if anything, it writes to the log.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "factory/FactoryColorsDictionary.h"
#include "factory/FactoryDecorDictionary.h"
#include "factory/FactoryFormsDictionary.h"
#include "factory/FactoryStrewsDictionary.h"
#include "FactoryContentFixture.h"

namespace {

using factory::FactoryColorsId;
using factory::FactoryColorsSet;

class FactoryDictionariesTest : public factory_tests::FactoryContentFixture {};

TEST_F(FactoryDictionariesTest, ShippedTablesCoverEveryColourInEveryUseAndEveryItem) {
  factory::FactoryColorsDictionary colors;
  for (auto set : core::EnumUtil::GetValues<FactoryColorsSet>())
    for (int id = 0; id <= 7; ++id) EXPECT_NE(colors.GetColor(static_cast<int>(set), id), nullptr) << int(set) << "/" << id;
  // The loop proves presence only; the row count also catches a duplicate or stray row. 56 is
  // eight colour ids times seven sets.
  EXPECT_EQ(colors.ColorsData().size(), 56u);
  EXPECT_EQ(colors.GetColorNameById(5), "darkblue");
  EXPECT_EQ(colors.GetColorSetNameById(3), "glaze");

  factory::FactoryFormsDictionary forms;
  for (int id = 0; id <= 7; ++id) ASSERT_NE(forms.GetForm(id), nullptr) << id;
  EXPECT_GE(forms.GetForm(factory::FactoryFormsId::Screw)->GlazeLayersCount(), 1);
  factory::FactoryStrewsDictionary strews;
  for (int id = 0; id <= 5; ++id) ASSERT_NE(strews.GetStrew(id), nullptr) << id;
  EXPECT_FALSE(strews.GetStrew(factory::FactoryStrewsId::all)->SpriteIds().empty());
  factory::FactoryDecorDictionary decors;
  for (int id = 0; id <= 12; ++id) ASSERT_NE(decors.GetDecor(id), nullptr) << id;
  // This is the start of the line that a missed form, strew or decor lookup writes. A missed
  // colour is worded differently, so colours rest on the null checks above.
  EXPECT_FALSE(engine::Log::Contains("log", "В справочнике"));
}

TEST_F(FactoryDictionariesTest, LookupsTakeTheFirstMatchAndMissesGiveNothingWithTheirLine) {
  // Both colour rows have the key (set 0, id 7), one orange and one black, so the components read
  // below tell which row won. The names file knows id 7 only, which leaves id 4 without a name.
  Overlay({{"Configs/FactoryColorsConfig.json",
            R"([{"_colorId":7,"_colorSet":0,"_color":{"r":255,"g":128,"b":0,"a":255}},
                {"_colorId":7,"_colorSet":0,"_color":{"r":0,"g":0,"b":0,"a":255}}])"},
           {"Configs/FactoryColorsId.json", R"([{"_id":7,"_description":"white"}])"}});
  factory::FactoryColorsDictionary colors;

  const auto* white = colors.GetColor(FactoryColorsSet::dough, FactoryColorsId::white);
  ASSERT_NE(white, nullptr);
  EXPECT_FLOAT_EQ(white->Color().r, 1.0f);
  // Bytes become fractions of 255: 128 / 255 is about 0.50196, hence the tolerance, while 255 and
  // 0 convert exactly.
  EXPECT_NEAR(white->Color().g, 0.502f, 0.001f);
  EXPECT_FLOAT_EQ(white->Color().b, 0.0f);
  EXPECT_FLOAT_EQ(white->Color().a, 1.0f);

  engine::Log::Clear();
  // The overlay has rows for set 0 only, so glaze, set 3, misses although the colour id itself
  // exists.
  EXPECT_EQ(colors.GetColor(FactoryColorsSet::glaze, FactoryColorsId::white), nullptr);
  EXPECT_TRUE(engine::Log::Contains("log", "Не найден 3 цвет для 7"));

  engine::Log::Clear();
  EXPECT_EQ(colors.GetColorNameById(4), "");
  EXPECT_TRUE(engine::Log::Lines().empty()) << "a missing name is not an error";

  struct Miss {
    std::function<bool()> lookup;
    const char* line;
  };
  factory::FactoryFormsDictionary forms;
  factory::FactoryStrewsDictionary strews;
  factory::FactoryDecorDictionary decors;
  // The overlay replaces only colour files. The ids lie outside the ranges 0 to 7, 0 to 5 and 0 to
  // 12 that the first test covers; 13 is the one just past the end.
  for (const Miss& m : {Miss{[&] { return forms.GetForm(99) == nullptr; }, "В справочнике нет формы с Id = 99"},
                        Miss{[&] { return strews.GetStrew(42) == nullptr; }, "В справочнике нет посыпки с Id = 42"},
                        Miss{[&] { return decors.GetDecor(13) == nullptr; }, "В справочнике нет декора с Id = 13"}}) {
    engine::Log::Clear();
    EXPECT_TRUE(m.lookup());
    EXPECT_TRUE(engine::Log::Contains("log", m.line)) << m.line;
  }
}

TEST_F(FactoryDictionariesTest, MissingOrMalformedTablesLeaveAnEmptyTableAndAnErrorLine) {
  // Three kinds of damage: a form row with nothing but id and description, JSON that is cut off,
  // and a colour byte of 300. In each case the table stays empty.
  Overlay({{"Configs/FactoryFormsConfig.json", R"([{"_id":1,"_description":"Car"}])"},
           {"Configs/FactoryDecorsId.json", "[{"},
           {"Configs/FactoryColorsConfig.json", R"([{"_colorId":0,"_colorSet":0,"_color":{"r":300,"g":0,"b":0,"a":255}}])"}});
  factory::FactoryFormsDictionary forms;
  EXPECT_TRUE(forms.Rows().empty());
  EXPECT_TRUE(engine::Log::Contains("log", "\"Configs/FactoryFormsConfig\" is malformed"));
  factory::FactoryDecorDictionary decors;
  EXPECT_TRUE(decors.Rows().empty());
  factory::FactoryColorsDictionary colors;
  EXPECT_TRUE(colors.ColorsData().empty()) << "a colour byte above 255 is refused";
  EXPECT_EQ(forms.GetForm(1), nullptr);

  auto empty = dataDir / "nothing";
  std::filesystem::create_directories(empty);
  // The empty folder becomes the only root, so neither the overlay nor the shipped files can
  // answer and the file counts as missing, not malformed.
  engine::Settings::Get().resourceRoots = {empty};
  engine::Log::Clear();
  factory::FactoryStrewsDictionary strews;
  EXPECT_TRUE(strews.Rows().empty());
  EXPECT_TRUE(engine::Log::Contains("log", "\"Configs/FactoryStrewsId\" is missing"));
}

}  // namespace
