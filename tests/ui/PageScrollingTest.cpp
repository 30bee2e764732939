/*
 * Drives a page carousel, a paged toolkit area, an auto-scrolling list and a tab switcher with
 * simulated touches, then checks where the content ends up and which events were raised. Each
 * scene is built inside the function passed to Open, which fills in the component references
 * before the test starts stepping. A test sends a touch phase and calls Step so that the phase
 * gets a frame of its own, or calls Advance to let a tween or timer run. Pages are 15.5 units wide
 * in both paged fixtures, so a content x of -15.5 or -31 means page 1 or page 2.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "kit/ScrollableArea.h"
#include "kit/UIItem.h"
#include "physics/Camera.h"
#include "physics/Collider.h"
#include "physics/InputDriver.h"
#include "CameraSceneFixture.h"
#include "ui/AutoScrolling.h"
#include "ui/ButtonOpenPage.h"
#include "ui/KitUIPageScrollableArea.h"
#include "ui/PageController.h"
#include "ui/PageScroll.h"
#include "ui/PageScrollButton.h"

namespace {

using engine::TouchPhase;

// A 1024 x 1024 screen seeing 256 x 256 world units: a pixel is a quarter unit, so finger
// positions and the content's x are exact.
class PageScrollingTest : public ui_test::CameraSceneFixture {
 protected:
  void SetUp() override {
    CameraSceneFixture::SetUp();
    screenPixels = 1024;
    // Half of the visible height: 2 x 128 = 256 units across 1024 pixels, or 4 pixels to a unit.
    cameraSize = 128;
  }

};

// ---- the carousel: three pages 15.5 apart ----

class CarouselTest : public PageScrollingTest {
 protected:
  // Subscribes after Open has returned, so the log starts with what the test itself causes.
  void OpenCarousel() {
    Open([this] {
      content = engine::GameObject::Create("Content");
      carousel = engine::GameObject::Create("Carousel")->AddComponent<ui::PageScroll>();
      carousel->SetCamera(camera);
      carousel->_content = content;
      for (int i = 0; i < 3; ++i) {
        auto* page = engine::GameObject::Create("Page" + std::to_string(i), &content->transform());
        // An x of 99 fits no page, which lets the layout test see that the carousel replaced it.
        // The y and z are values the layout has to keep.
        page->transform().SetLocalPosition({99, 2, 3});
        carousel->_elems.emplace_back(page);
      }
      button = engine::GameObject::Create("ToLast");
      // With a 20-unit box the button covers y from -110 to -90 and stays clear of the pages near
      // the middle.
      button->transform().SetLocalPosition({0, -100, 0});
      button->AddComponent<engine::BoxCollider>()->SetSize({20, 20, 1});
      button->AddComponent<kit::UIItem>();
      auto* b = button->AddComponent<ui::PageScrollButton>();
      b->_pos = 2;
      b->_scroll = carousel;
    });
    // std::to_string prints six decimals, so three characters are enough for the times used here:
    // 0.2 gives an entry such as "start 3 0.2".
    starts = carousel->OnStartClosing().Subscribe([this](int page, float time) {
      log.push_back("start " + std::to_string(page) + " " + std::to_string(time).substr(0, 3));
    });
    stops = carousel->OnStopClosing().Subscribe([this](int page) { log.push_back("stop " + std::to_string(page)); });
  }
  float X() const { return content->transform().localPosition().x; }

  engine::GameObject* content = nullptr;
  engine::GameObject* button = nullptr;
  ui::PageScroll* carousel = nullptr;
  std::vector<std::string> log;
  engine::Connection starts, stops;
};

TEST_F(CarouselTest, PagesLieOnePageWidthApartAndADragStaysBetweenTheFirstAndTheLast) {
  OpenCarousel();
  std::vector<float> xs;
  for (auto& page : carousel->_elems) {
    xs.push_back(page->transform().localPosition().x);
    EXPECT_EQ(page->transform().localPosition().y, 2);
    EXPECT_EQ(page->transform().localPosition().z, 3);
  }
  EXPECT_EQ(xs, (std::vector<float>{0, 15.5f, 31}));

  engine::SendTouch(Px(0), TouchPhase::Began);
  Step();
  // A drag to the right from page 0 would pull the content to +10; the limit at the first page
  // holds it at 0.
  engine::SendTouch(Px(10), TouchPhase::Moved);
  Step();
  EXPECT_EQ(X(), 0);
  // The finger is now 60 units left of its start, beyond the last page at 2 x 15.5 = 31, so the
  // content stops at -31.
  engine::SendTouch(Px(-60), TouchPhase::Moved);
  Step();
  EXPECT_EQ(X(), -31);
  EXPECT_TRUE(carousel->IsScrolling());
  // One unit back moves the content one unit, from -31 to -30. The 29 units dragged past the end
  // do not have to be made up first.
  engine::SendTouch(Px(-59), TouchPhase::Moved);
  Step();
  EXPECT_EQ(X(), -30) << "the content follows back at once from the end";
}

TEST_F(CarouselTest, ASlowReleaseGoesToTheNearestPageWithHalvesToTheEvenPage) {
  OpenCarousel();
  // The expected page is the distance divided by 15.5 and rounded: 24 gives 1.55 and page 2, 8
  // gives 0.52 and page 1. The ties are 23.25, which is 1.5 and goes up to 2, and 7.75, which is
  // 0.5 and goes down to 0. Both are exact as floats, so the rounding meets a true tie.
  struct Case {
    float releaseAt;
    int page;
  } cases[] = {{-24, 2}, {-23.25f, 2}, {-7.75f, 0}, {-8, 1}};
  for (const Case& c : cases) {
    // Puts the content back at x 0 before the finger lands, so that a drag to releaseAt leaves it
    // at exactly that position.
    carousel->MoveToPos(0);
    engine::SendTouch(Px(0), TouchPhase::Began);
    Step();
    engine::SendTouch(Px(c.releaseAt), TouchPhase::Moved);
    Step();
    // Stops the test here on a mismatch, because the page chosen below says nothing if the drag
    // missed the tabled position.
    ASSERT_EQ(X(), c.releaseAt);
    Step(90);  // slow: well under 20 units a second
    engine::SendTouch(Px(c.releaseAt), TouchPhase::Ended);
    Step();
    Advance(0.3);
    EXPECT_EQ(carousel->CurrentPage(), c.page) << "released at " << c.releaseAt;
    EXPECT_EQ(X(), -15.5f * static_cast<float>(c.page));
    EXPECT_FALSE(carousel->IsScrolling());
  }
}

TEST_F(CarouselTest, AFlickPastTheLastPageReportsTheUnclampedPageAndStaysOnTheLast) {
  OpenCarousel();
  // This jump raises neither a start nor a stop event: the log compared below holds just the two
  // entries of the flick.
  carousel->MoveToPos(2);
  // Ten units to the left over three frames asks for the page after 2. The events carry the
  // unclamped 3, while CurrentPage and the content stay at 2.
  Swipe(5, -5, 3);
  Advance(0.3);
  EXPECT_EQ(log, (std::vector<std::string>{"start 3 0.2", "stop 3"}));
  EXPECT_EQ(carousel->CurrentPage(), 2);
  EXPECT_EQ(X(), -31);

  log.clear();
  // The step back counts from the clamped page 2 and so gives 1. Counting from the reported 3
  // would have given 2.
  Swipe(-5, 5, 3);  // to the right: one page back
  Advance(0.3);
  EXPECT_EQ(log, (std::vector<std::string>{"start 1 0.2", "stop 1"}));
  EXPECT_EQ(X(), -15.5f);
}

TEST_F(CarouselTest, ASecondFingerNeverDrivesTheCarousel) {
  OpenCarousel();
  engine::SendTouch(Px(0), TouchPhase::Began, 0);
  Step();
  engine::SendTouch(Px(-4), TouchPhase::Moved, 0);
  Step();
  // Finger 1 travels 40 units while finger 0 is held, yet the content stays at the -4 that finger
  // 0 gave it.
  engine::SendTouch(Px(20), TouchPhase::Began, 1);
  Step();
  engine::SendTouch(Px(-20), TouchPhase::Moved, 1);
  Step();
  EXPECT_EQ(X(), -4);

  // The pause keeps the release from counting as a flick, so 4 / 15.5 = 0.26 rounds back to page
  // 0.
  Step(60);
  engine::SendTouch(Px(-4), TouchPhase::Ended, 0);
  Step();
  Advance(0.3);
  ASSERT_EQ(X(), 0) << "a slow drag back to page 0";
  // Cleared so that the last check sees just what finger 1 causes once finger 0 has gone.
  log.clear();
  engine::SendTouch(Px(-30), TouchPhase::Moved, 1);  // now the only finger, with id 1
  Step();
  engine::SendTouch(Px(-30), TouchPhase::Ended, 1);
  Step();
  EXPECT_EQ(X(), 0);
  EXPECT_TRUE(log.empty());
}

TEST_F(CarouselTest, ThePageButtonMovesInFourTenthsWhateverTheCarouselsOwnTime) {
  OpenCarousel();
  // Set far from 0.4 so that the logged time tells which of the two durations was used.
  carousel->_smoothScrollTime = 3;
  carousel->SetScrollActive(false);  // the tap must not drive the carousel too
  engine::Tap(*world, *button);
  EXPECT_EQ(log, (std::vector<std::string>{"start 2 0.4"}));
  // Long enough for the button's 0.4 s move, but far too short for the carousel's own 3 s.
  Advance(0.45);
  EXPECT_EQ(X(), -31);
  EXPECT_EQ(log.back(), "stop 2");
}

// ---- the paged toolkit area: three items 15.5 apart seen one at a time ----

class PagedAreaTest : public PageScrollingTest {
 protected:
  // The enabled flag is applied before the elements are set, so a test can begin with the page
  // component switched off and attach it later.
  void OpenArea(kit::ScrollAxis axis = kit::ScrollAxis::Horizontal, bool enabled = true) {
    Open([=, this] {
      auto* go = engine::GameObject::Create("Area");
      go->AddComponent<engine::BoxCollider>()->SetSize({200, 200, 1});
      auto* bg = go->AddComponent<kit::UIItem>();
      content = engine::GameObject::Create("Content", &go->transform());
      area = go->AddComponent<kit::ScrollableArea>();
      area->contentContainer = content;
      area->backgroundButton = bg;
      area->scrollAxis = axis;
      // Three items of 15.5 make 46.5. With 15.5 visible, the offset can run from 0 to 31.
      area->SetContentLength(46.5f);
      area->SetVisibleAreaLength(15.5f);
      paged = go->AddComponent<ui::KitUIPageScrollableArea>();
      paged->SetEnabled(enabled);
      paged->_scrollableArea = area;
      std::vector<engine::Ref<engine::GameObject>> items;
      for (int i = 0; i < 3; ++i) {
        auto* item = engine::GameObject::Create("Item" + std::to_string(i), &content->transform());
        // The layout replaces the coordinate along the scroll axis and keeps the other two: in a
        // vertical area item 1 goes from {7, 8, 9} to {7, 15.5, 9}.
        item->transform().SetLocalPosition({7, 8, 9});
        items.emplace_back(item);
      }
      paged->SetElements(items, 15.5f);
    });
    links += paged->OnPageChanged().Subscribe([this](int p) { log.push_back("page " + std::to_string(p)); });
    links += paged->OnPinToPageComplete().Subscribe([this](int p) { log.push_back("pinned " + std::to_string(p)); });
  }

  engine::GameObject* content = nullptr;
  kit::ScrollableArea* area = nullptr;
  ui::KitUIPageScrollableArea* paged = nullptr;
  std::vector<std::string> log;
  engine::Connections links;
};

TEST_F(PagedAreaTest, TheCurrentPageIsMinusOneUntilThePageComponentAttaches) {
  OpenArea(kit::ScrollAxis::Horizontal, /*enabled=*/false);
  EXPECT_EQ(paged->CurrentItemIndex(), -1);
  // The index changes from -1 to 0 within this call; no frame has to pass.
  paged->SetEnabled(true);
  EXPECT_EQ(paged->CurrentItemIndex(), 0);
  paged->SetEnabled(false);
  EXPECT_EQ(paged->CurrentItemIndex(), 0) << "it stays attached while disabled";
}

TEST_F(PagedAreaTest, ASlowDragEndingBetweenPagesPinsToTheNearestAtTheMinimumSpeed) {
  OpenArea();
  engine::SendTouch(Px(0), TouchPhase::Began);
  Step();
  // Ten moves of one unit to the left raise the offset to +10, since the offset and the content's
  // x have opposite signs. The half way mark is at 7.75.
  for (int i = 1; i <= 10; ++i) {
    engine::SendTouch(Px(-1.0f * static_cast<float>(i)), TouchPhase::Moved);
    Step();
  }
  Step(5);  // held still: no swipe velocity left
  ASSERT_EQ(area->Offset(), 10);
  EXPECT_EQ(log, (std::vector<std::string>{"page 1"})) << "past the half way the page changes while dragged";
  engine::SendTouch(Px(-10), TouchPhase::Ended);
  Step();
  // 5.5 units at 1 x 20 units a second.
  Advance(0.22);
  // 10 + 20 x 0.22 = 14.4, give or take a frame, so the pin is under way but not finished. The
  // whole 5.5 units need 0.275 s, which the next Advance completes.
  EXPECT_LT(area->Offset(), 15.5f);
  EXPECT_GT(area->Offset(), 12.5f);
  Advance(0.1);
  EXPECT_EQ(area->Offset(), 15.5f);
  EXPECT_EQ(content->transform().localPosition().x, -15.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"page 1", "pinned 1"}));
  EXPECT_EQ(paged->CurrentItemIndex(), 1);
}

TEST_F(PagedAreaTest, AFastSwipeProjectsItsInertiaAndPinsToThePageWhereItWouldStop) {
  OpenArea();
  // Judged by the release point alone, 9 / 15.5 = 0.58 would pick page 1. The projected 33 / 15.5
  // = 2.1 picks page 2, so the result tells the two rules apart.
  Swipe(0, -9, 3);  // three units a frame: inertia carries it from 9 to about 33
  Advance(2);
  EXPECT_EQ(area->Offset(), 31);
  EXPECT_EQ(log.back(), "pinned 2");
  EXPECT_EQ(paged->CurrentItemIndex(), 2);
}

TEST_F(PagedAreaTest, AVerticalAreaLaysItsItemsAlongYAndKeepsXAndZ) {
  OpenArea(kit::ScrollAxis::Vertical);
  std::vector<engine::Vector3> at;
  for (auto& item : paged->Items()) at.push_back(item->transform().localPosition());
  EXPECT_EQ(at, (std::vector<engine::Vector3>{{7, 0, 9}, {7, 15.5f, 9}, {7, 31, 9}}));
}

TEST_F(PagedAreaTest, MoveToPosTweensTheContentAlongXAndRaisesScrollEventsButKeepsThePage) {
  OpenArea();
  int scrolls = 0, ends = 0, called = 0;
  links += paged->OnScroll().Subscribe([&] { ++scrolls; });
  links += paged->OnEndScroll().Subscribe([&] { ++ends; });
  // Index 7 lies beyond the last page, 2, so the target x is -2 x 15.5 = -31.
  paged->MoveToPos(7, 0.5f, [&] { ++called; });
  Advance(0.6);
  EXPECT_EQ(content->transform().localPosition().x, -31) << "clamped to the last page";
  // Scroll events come repeatedly during the 0.5 s tween. A lower bound is used because their
  // exact number would depend on the frame length.
  EXPECT_GT(scrolls, 10);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(called, 1);
  // The tween moves the content object itself, so the area's offset and the current page both
  // remain at 0.
  EXPECT_EQ(area->Offset(), 0);
  EXPECT_EQ(paged->CurrentItemIndex(), 0);
}

// ---- auto scroll ----

class AutoScrollTest : public PageScrollingTest {
 protected:
  void OpenList(bool repeatable) {
    Open([=, this] {
      auto* go = engine::GameObject::Create("Credits");
      go->AddComponent<engine::BoxCollider>()->SetSize({200, 200, 1});
      auto* bg = go->AddComponent<kit::UIItem>();
      area = go->AddComponent<kit::ScrollableArea>();
      area->contentContainer = engine::GameObject::Create("Lines", &go->transform());
      area->backgroundButton = bg;
      // 30 units of content with 10 visible leave 20 units to scroll.
      area->SetContentLength(30);
      area->SetVisibleAreaLength(10);
      scroller = go->AddComponent<ui::AutoScrolling>();
      scroller->_scrollableArea = area;
      scroller->_repeatableScroll = repeatable;
    });
  }
  // Keeps a finger on the list for half a second, with a step after each change so that a frame
  // sees both the press and the lift.
  void TouchAndLift() {
    engine::Hold(true, Px(0));
    Step();
    Advance(0.5);
    engine::Hold(false);
    Step();
  }

  kit::ScrollableArea* area = nullptr;
  ui::AutoScrolling* scroller = nullptr;
};

TEST_F(AutoScrollTest, AListStartsAfterItsDelayAtItsSpeedAndAPlainOneStopsForGoodWhenTouched) {
  OpenList(false);
  Advance(0.9);
  EXPECT_EQ(area->Offset(), 0);
  // Three seconds have now passed. One second of delay leaves 2 s x 0.75 = 1.5 units.
  Advance(2.1);
  EXPECT_NEAR(area->Offset(), 1.5f, 0.1f) << "0.75 units a second";
  TouchAndLift();
  float stopped = area->Offset();
  Advance(5);
  EXPECT_EQ(area->Offset(), stopped);
  // Completed means here that the scrolling has ended for good: the list is still far short of its
  // 20 units.
  EXPECT_TRUE(scroller->ScrollCompleted());
}

TEST_F(AutoScrollTest, ARepeatableListResumesOneSecondAfterTheFingerLifts) {
  OpenList(true);
  Advance(2);
  TouchAndLift();
  float stopped = area->Offset();
  Advance(0.9);
  EXPECT_EQ(area->Offset(), stopped);
  // Two seconds after the lift the list has been moving for about one, which is about 0.75 units,
  // so a gain of more than 0.5 is expected.
  Advance(1.1);
  EXPECT_GT(area->Offset(), stopped + 0.5f);
  // The full 20 units take about 27 s at 0.75 a second, so 40 s reaches the end, where a
  // repeatable list counts as completed too.
  Advance(40);
  EXPECT_EQ(area->Value(), 1);
  EXPECT_TRUE(scroller->ScrollCompleted());
}

// ---- tabs ----

TEST_F(PageScrollingTest, TabsShowTheFirstPageAndATabButtonSelectsItsOwn) {
  std::vector<engine::GameObject*> pages;
  engine::GameObject* tab = nullptr;
  Open([&] {
    auto* tabs = engine::GameObject::Create("Tabs");
    auto* controller = tabs->AddComponent<ui::PageController>();
    // The parent is off while the pages are added and goes on again afterwards, so the
    // controller's list is complete when it becomes active.
    tabs->SetActive(false);
    for (int i = 0; i < 3; ++i) {
      pages.push_back(engine::GameObject::Create("Tab" + std::to_string(i), &tabs->transform()));
      controller->_pages.emplace_back(pages.back());
    }
    tabs->SetActive(true);
    tab = engine::GameObject::Create("Open2");
    tab->AddComponent<engine::BoxCollider>()->SetSize({20, 20, 1});
    tab->AddComponent<kit::UIItem>();
    auto* b = tab->AddComponent<ui::ButtonOpenPage>();
    b->_pageController = controller;
    b->_index = 2;
  });
  EXPECT_TRUE(pages[0]->activeSelf() && !pages[1]->activeSelf() && !pages[2]->activeSelf());
  engine::Tap(*world, *tab);
  EXPECT_TRUE(!pages[0]->activeSelf() && !pages[1]->activeSelf() && pages[2]->activeSelf());
}

}  // namespace
