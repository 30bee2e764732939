/*
 * Checks how the choices recorded during a run are scored against an order. Choices go in phase by
 * phase through SetData; Compare then holds them against the typed steps of the order and gives a
 * share from 0 to 1. CompareGlaze and CompareDecor give the partial terms of the two phases that
 * hold lists, and two tests call them directly to pin down the fractions.
 */
#include <gtest/gtest.h>

#include <memory>

#include "factory/DecorStepData.h"
#include "factory/DoughColorStepData.h"
#include "factory/DoughFormStepData.h"
#include "factory/FillingStepData.h"
#include "factory/GlazeStepData.h"
#include "factory/StrewStepData.h"
#include "factory/TaskComparingData.h"
#include "support/WorldFixture.h"

namespace {

using factory::FactoryGamePhase;
using factory::TaskComparingData;
using P = FactoryGamePhase;

class ScoringTest : public testing_support::WorldFixture {
 protected:
  // Ordered: blue dough, Car, yellow filling, glaze red+blue, caramel, decor3+decor5.
  static factory::TaskData FullOrder() {
    // This plain step carries no choice to score: the order holds seven steps, yet a full match is
    // made of six equal terms.
    return factory::TaskData({std::make_shared<factory::BaseStepData>(P::doughCooking),
                              std::make_shared<factory::DoughColorStepData>(P::doughColor, 4),
                              std::make_shared<factory::DoughFormStepData>(P::doughForm, 1),
                              std::make_shared<factory::FillingStepData>(P::filling, 2),
                              std::make_shared<factory::GlazeStepData>(P::glaze, std::vector<int>{0, 4}),
                              std::make_shared<factory::StrewStepData>(P::strew, 2),
                              std::make_shared<factory::DecorStepData>(P::decor, std::vector<int>{2, 4})},
                             factory::TaskType::ads, -1);
  }
  static TaskComparingData AsOrdered() {
    TaskComparingData made;
    made.SetData(P::doughColor, 4);
    made.SetData(P::doughForm, 1);
    made.SetData(P::filling, 2);
    made.SetData(P::glaze, std::vector<int>{0, 4});
    made.SetData(P::strew, 2);
    // Reversed against the order's {2, 4}. The full score still comes out, because decor is
    // matched without regard to position, unlike glaze.
    made.SetData(P::decor, std::vector<int>{4, 2});
    return made;
  }
};

TEST_F(ScoringTest, ARunScoresTheShareOfOrderedChoicesMade) {
  auto order = FullOrder();
  EXPECT_FLOAT_EQ(AsOrdered().Compare(order), 1.0f);

  // Only the form agrees here. Glaze {5} differs from the ordered 0 at the first position and
  // decor 7 was not ordered, so both give 0 and one term of six is left.
  TaskComparingData onlyForm;
  onlyForm.SetData(P::doughForm, 1);
  onlyForm.SetData(P::doughColor, 3);
  onlyForm.SetData(P::filling, 3);
  onlyForm.SetData(P::strew, 4);
  onlyForm.SetData(P::glaze, std::vector<int>{5});
  onlyForm.SetData(P::decor, std::vector<int>{7});
  EXPECT_FLOAT_EQ(onlyForm.Compare(order), 1.0f / 6.0f);

  // The last write of a phase wins.
  auto changed = AsOrdered();
  changed.SetData(P::strew, 0);
  EXPECT_FLOAT_EQ(changed.Compare(order), 5.0f / 6.0f);
}

TEST_F(ScoringTest, GlazeLayersMatchPositionByPosition) {
  struct Case {
    std::vector<int> ordered, made;
    float term;
  };
  // Equal positions are divided by the longer list: {0, 4} against {0} is 1 of 2, and so is the
  // reverse, so a surplus layer costs as much as an absent one. Swapped layers match at no
  // position, and two empty lists agree fully.
  for (const Case& c : {Case{{0, 4}, {0}, 0.5f}, Case{{0}, {0, 4}, 0.5f}, Case{{0, 4}, {4, 0}, 0.0f},
                        Case{{0, 4, 7}, {0, 4, 7}, 1.0f}, Case{{}, {}, 1.0f}}) {
    TaskComparingData made;
    made.SetData(P::glaze, c.made);
    EXPECT_FLOAT_EQ(made.CompareGlaze(factory::GlazeStepData(P::glaze, c.ordered)), c.term);
  }
  TaskComparingData made;
  made.SetData(P::glaze, std::vector<int>{1});
  EXPECT_FLOAT_EQ(made.CompareGlaze(factory::GlazeStepData(P::glaze, std::nullopt)), 0.0f)
      << "a step without a list orders no layers";
}

TEST_F(ScoringTest, EachMadeDecorPieceAnswersOneOrderedPiece) {
  struct Case {
    std::vector<int> ordered, made;
    float term;
  };
  // The divisor is the number of ordered pieces, and a made piece is used up by its match: {3, 3}
  // against {3, 5} is 1 of 2. Surplus pieces cost nothing, so {3, 3, 3} still answers {3} in full.
  for (const Case& c : {Case{{3, 3}, {3, 5}, 0.5f}, Case{{3}, {}, 0.0f}, Case{{3}, {3, 3, 3}, 1.0f},
                        Case{{1, 2}, {2, 1, 9}, 1.0f}}) {
    TaskComparingData made;
    made.SetData(P::decor, c.made);
    EXPECT_FLOAT_EQ(made.CompareDecor(factory::DecorStepData(P::decor, c.ordered)), c.term);
  }
}

TEST_F(ScoringTest, UnchosenValuesCountAsIdZeroAndOtherPhasesAreIgnored) {
  factory::TaskData redDough({std::make_shared<factory::DoughColorStepData>(P::doughColor, 0),
                              std::make_shared<factory::DoughFormStepData>(P::doughForm, 0)},
                             factory::TaskType::ads, -1);
  TaskComparingData untouched;
  EXPECT_FLOAT_EQ(untouched.Compare(redDough), 1.0f) << "never chosen is red and Dough";

  TaskComparingData made;
  // None of these writes takes effect: baking is not a scored phase, strew expects a single id and
  // glaze expects a list.
  made.SetData(P::baking, 3);
  made.SetData(P::strew, std::vector<int>{1, 2});
  made.SetData(P::glaze, 5);
  EXPECT_EQ(made.Strew(), 0);
  EXPECT_TRUE(made.Glaze().empty());
  EXPECT_EQ(made.DoughColor(), 0);

  // An order without scored steps gives 0, so the average must not divide by a zero count.
  factory::TaskData noTypedSteps({std::make_shared<factory::BaseStepData>(P::baking)}, factory::TaskType::ads, -1);
  EXPECT_FLOAT_EQ(made.Compare(noTypedSteps), 0.0f);
}

TEST_F(ScoringTest, TextFormNamesTheChoices) {
  auto made = AsOrdered();
  // Decor names count from one and ids from zero, so {4, 2} prints as decor5, decor3, in the order
  // made. Each list entry brings its own separator, hence the leading comma.
  EXPECT_EQ(made.ToString(),
            "_doughColor = blue\n_doughForm = Car\n_filling = yellow\n_strew = caramel\nglazes = , red, blue\n"
            "decor = , decor5, decor3");
}

}  // namespace
