/*
 * Builds a small settings popup by hand and checks that its scroll area takes its content length
 * from the laid-out list and its visible length from two border objects. The lengths are read
 * after two steps, because they depend on the list's rebuild event.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kit/Label.h"
#include "kit/ScrollableArea.h"
#include "support/WorldFixture.h"
#include "ui/PopupSettingsScrollAutosize.h"
#include "ui/VerticalListFormater.h"

namespace {

class PopupScrollAutosizeTest : public testing_support::WorldFixture {};

TEST_F(PopupScrollAutosizeTest, ScrollLengthsFollowTheListAfterEachLayoutPass) {
  // The batch stays open until the popup component has its four references, which are assigned
  // after AddComponent.
  world->BeginBatch();
  auto* root = engine::GameObject::Create("settings popup");
  auto* list = engine::GameObject::Create("list", &root->transform())->AddComponent<ui::VerticalListFormater>();
  list->_offset = 0.5f;
  for (const char* text : {"Sound", "Music", "Voices"}) {
    auto* label = engine::GameObject::Create(text, &list->transform())->AddComponent<kit::Label>();
    label->text = text;
    list->_list.emplace_back(label);
  }
  auto* area = engine::GameObject::Create("scroll", &root->transform())->AddComponent<kit::ScrollableArea>();
  auto* upper = engine::GameObject::Create("upper", &root->transform());
  upper->transform().SetLocalPosition({0, 4, 0});
  auto* lower = engine::GameObject::Create("lower", &root->transform());
  lower->transform().SetLocalPosition({0, -3, 0});
  auto* popup = root->AddComponent<ui::PopupSettingsScrollAutosize>();
  popup->_listFormater = list;
  popup->_scrollableArea = area;
  popup->_upperScrollBorder = upper;
  popup->_lowerScrollBorder = lower;
  world->EndBatch();

  Step(2);  // the formatter lays out at the end of its first frame and raises its rebuild event
  // The list grows downwards, so its height is negative; that is why the content length below uses
  // the absolute value, plus 1.
  EXPECT_LT(list->Height(), 0.0f);
  EXPECT_FLOAT_EQ(area->ContentLength(), std::fabs(list->Height()) + 1);
  // The distance between the borders: 4 - (-3) = 7.
  EXPECT_FLOAT_EQ(area->VisibleAreaLength(), 7.0f);
}

}  // namespace
