/*
 * Checks the helpers that lay out labels, pivots and icons by the size of their text, one that
 * scales text to fit a width and one that spreads plain objects evenly. The row, column and
 * side-pivot formatters are made switched off, given their fields, then injected and activated;
 * they lay out at the end of the frame, so tests step before reading positions. The scaling and
 * text-following helpers react to a text change at once. A fake localization controller lets a
 * test raise a language change by hand, and a shared counter shows how many layout passes ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "di/Container.h"
#include "engine/GameObject.h"
#include "kit/Label.h"
#include "kit/TextMesh.h"
#include "physics/Collider.h"
#include "support/WorldFixture.h"
#include "ui/HorizontalCenteringTextFormater.h"
#include "ui/ILocalizationController.h"
#include "ui/SidePivotFormater.h"
#include "ui/TextAutoScale.h"
#include "ui/TextFormaterOffset.h"
#include "ui/TransformHorizontalCentering.h"
#include "ui/VerticalListFormater.h"

namespace {

// Only the language-change event matters to the formatters.
class FakeLocalization : public ui::ILocalizationController {
 public:
  engine::Sink<const std::string&> OnLocalizationChange() override { return engine::Sink(changed); }
  std::string DefaultLanguageCode() const override { return "en"; }
  std::string CurrentRawLanguageCode() const override { return code; }
  std::string CurrentLanguageCode() const override { return code; }
  bool IsArabic() const override { return false; }
  std::string GetLanguageCode() const override { return code; }
  void LocalizationChange(const std::string& languageCode, bool) override {
    // Stored before the event is raised, so a subscriber that asks for the current code already
    // gets the new one.
    code = languageCode;
    changed.Raise(code);
  }
  bool HasText(const std::string&) const override { return false; }
  std::string GetText(const std::string&) const override { return {}; }
  const engine::Template* GetGameObject(const std::string&) const override { return nullptr; }

  std::string code = "en";
  engine::Event<const std::string&> changed;
};

class FormatterTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    // Activate injects from this container, so the fake must be bound before any formatter is
    // switched on.
    world->BuildProjectContainer([this](di::Container& c) { c.Bind<ui::ILocalizationController>().FromInstance(&localization); });
  }

  // The shared metric draws half a unit per glyph at font size 1, one unit per line.
  kit::Label* MakeLabel(const std::string& name, float width, engine::Vector3 at = {}) {
    auto* go = engine::GameObject::Create(name);
    go->transform().SetLocalPosition(at);
    auto* label = go->AddComponent<kit::Label>();
    SetWidth(*label, width);
    return label;
  }
  // Two letters per unit: width 3 gives six letters and width 0 an empty text. Widths must be
  // multiples of 0.5, as the cast cuts off any rest.
  static void SetWidth(kit::Label& label, float width) { label.text = std::string(static_cast<size_t>(width * 2), 'a'); }

  // A formatter made like a scene's: fields authored, then injected and switched on.
  template <class T>
  T* MakeFormatter() {
    auto* go = engine::GameObject::Create("Formatter");
    // Switched off before the component is added, so it is not enabled until its fields are filled
    // and Activate runs.
    go->SetActive(false);
    auto* f = go->AddComponent<T>();
    // All formatters made here add to the same counter, so passes is a sum over them.
    subs += f->OnRebuild().Subscribe([this] { ++passes; });
    return f;
  }
  // Injection comes first, so that the localization controller is there by the time the formatter
  // is enabled.
  void Activate(engine::Component& c) {
    world->projectContainer().InjectGameObject(c.gameObject());
    c.gameObject().SetActive(true);
  }

  FakeLocalization localization;
  int passes = 0;
  engine::Connections subs;
};

float LocalX(const engine::Component& c) { return c.transform().localPosition().x; }
float LocalY(const engine::Component& c) { return c.transform().localPosition().y; }

TEST_F(FormatterTest, RowIsCentredAsAGroupAtTheEndOfTheFirstFrame) {
  auto* row = MakeFormatter<ui::HorizontalCenteringTextFormater>();
  kit::Label* first = MakeLabel("first", 2, {9, 1, 0});
  kit::Label* hidden = MakeLabel("hidden", 6);
  kit::Label* second = MakeLabel("second", 4);
  // Sits between the two visible labels, where its 6 units or an extra gap would show in their
  // positions.
  hidden->gameObject().SetActive(false);
  auto* collider = second->gameObject().AddComponent<engine::BoxCollider>();
  collider->SetSize({1, 2, 3});
  row->_offset = 1;
  for (kit::Label* l : {first, hidden, second}) row->_list.push_back({&l->gameObject(), l});
  Activate(*row);

  // Activation alone moves nothing; the layout waits for the end of the frame.
  EXPECT_EQ(LocalX(*first), 9);
  Step();
  EXPECT_EQ(passes, 1);
  // 2 + 1 + 4 = 7 wide: centres at -2.5 and 1.5; the hidden label takes no room.
  EXPECT_FLOAT_EQ(LocalX(*first), -2.5f);
  // Only x is laid out; the authored height stays.
  EXPECT_FLOAT_EQ(first->transform().localPosition().y, 1);
  // The row starts at -3.5, so the first centre is -3.5 + 1 = -2.5 and the second -3.5 + 2 + 1 + 2
  // = 1.5.
  EXPECT_FLOAT_EQ(LocalX(*second), 1.5f);
  EXPECT_EQ(LocalX(*hidden), 0);
  // The collider takes the text's width of 4 and keeps its own height and depth.
  EXPECT_EQ(collider->size(), (engine::Vector3{4, 2, 3}));
}

TEST_F(FormatterTest, SingleLabelSitsAtTheCentreWhateverTheGap) {
  for (float gap : {0.0f, 1.0f, 5.0f}) {
    auto* row = MakeFormatter<ui::HorizontalCenteringTextFormater>();
    kit::Label* only = MakeLabel("only", 3, {7, 0, 0});
    row->_offset = gap;
    row->_list.push_back({&only->gameObject(), only});
    Activate(*row);
    Step();
    // The gap counts only between labels, so one label ignores it.
    EXPECT_FLOAT_EQ(LocalX(*only), 0) << gap;
  }
}

TEST_F(FormatterTest, LanguageChangeRelaysEnabledFormattersOnceAtTheEndOfThatFrame) {
  auto* row = MakeFormatter<ui::HorizontalCenteringTextFormater>();
  kit::Label* a = MakeLabel("a", 2);
  kit::Label* b = MakeLabel("b", 2);
  row->_list = {{&a->gameObject(), a}, {&b->gameObject(), b}};
  auto* idle = MakeFormatter<ui::VerticalListFormater>();
  Activate(*row);
  Activate(*idle);
  Step();
  // One pass from each formatter; the column runs its pass even with an empty list.
  ASSERT_EQ(passes, 2);
  // The gap is left at its default of 1: 2 + 1 + 2 = 5 wide, starting at -2.5.
  EXPECT_FLOAT_EQ(LocalX(*a), -1.5f);
  EXPECT_FLOAT_EQ(LocalX(*b), 1.5f);

  idle->SetEnabled(false);
  SetWidth(*a, 4);  // the new language's text is longer
  localization.LocalizationChange("ru", true);
  Step();
  // Only the row adds a pass; the disabled column does not react.
  EXPECT_EQ(passes, 3);
  // 4 + 1 + 2 = 7 wide: the second label moves out from 1.5.
  EXPECT_FLOAT_EQ(LocalX(*a), -1.5f);
  // The row now starts at -3.5. The first centre stays at -3.5 + 2 = -1.5, the second goes to -3.5
  // + 4 + 1 + 1 = 2.5.
  EXPECT_FLOAT_EQ(LocalX(*b), 2.5f);
  // Further frames bring no further pass: one change, one layout.
  Step(2);
  EXPECT_EQ(passes, 3);
}

TEST_F(FormatterTest, SidePivotsSitJustBeyondTheVisibleText) {
  struct Case {
    kit::TextAlignment alignment;
    float labelX;
    // World x expected for each pivot. For Left the rectangle spans -5 to 5 and the text -5 to -1,
    // so the right pivot is at -1 + 0.5 and the left at -5 - 1. For Right at x 10 the text spans
    // 11 to 15, which gives 15.5 and 10.
    float right, left;
  };
  // A rectangle 10 wide holding text 4 wide; pivots 0.5 (right) and 1 (left) from the text.
  const Case cases[] = {
      {kit::TextAlignment::Left, 0, -0.5f, -6},
      {kit::TextAlignment::TopLeft, 0, -0.5f, -6},
      {kit::TextAlignment::Center, 0, 2.5f, -3},
      {kit::TextAlignment::BottomRight, 0, 5.5f, 0},
      {kit::TextAlignment::Right, 10, 15.5f, 10},
  };
  for (const Case& c : cases) {
    auto* f = MakeFormatter<ui::SidePivotFormater>();
    kit::Label* label = MakeLabel("title", 4, {c.labelX, 0, 0});
    label->rectSize = {10, 2};
    label->alignment = c.alignment;
    auto* right = engine::GameObject::Create("right");
    auto* left = engine::GameObject::Create("left");
    // The y and z set here must survive, as only x follows the text.
    left->transform().SetPosition({0, 3, 4});
    f->_textMesh = label;
    f->_rightPivot = {right, 0.5f};
    f->_leftPivot = {left, 1};
    Activate(*f);
    Step();
    SCOPED_TRACE(std::string(kit::ToString(c.alignment)));
    EXPECT_FLOAT_EQ(right->transform().position().x, c.right);
    EXPECT_EQ(left->transform().position(), (engine::Vector3{c.left, 3, 4}));
  }
  // A pivot without an object is skipped.
  auto* f = MakeFormatter<ui::SidePivotFormater>();
  f->_textMesh = MakeLabel("t", 2);
  Activate(*f);
  Step();
  // One pass per case and one for the formatter without pivots, so the layout still ran to its end
  // there.
  EXPECT_EQ(passes, static_cast<int>(std::size(cases)) + 1);
}

TEST_F(FormatterTest, ColumnStacksNonEmptyRowsAndReportsItsHeight) {
  auto* column = MakeFormatter<ui::VerticalListFormater>();
  column->_offset = 0.2f;
  std::vector<kit::Label*> rows;
  for (const char* text : {"one", "", "two", "three"}) {
    kit::Label* l = MakeLabel(text, 0, {1, 9, 2});
    // Replaces the empty text that width 0 produced; here the words matter, not their widths.
    l->text = text;
    rows.push_back(l);
    column->_list.push_back(l);
  }
  Activate(*column);
  Step();
  EXPECT_FLOAT_EQ(LocalY(*rows[0]), 0);
  EXPECT_FLOAT_EQ(LocalY(*rows[1]), 9);  // empty: left alone
  // Each filled row moves the next one down by its line height of 1 plus the gap of 0.2. The empty
  // row adds neither.
  EXPECT_FLOAT_EQ(LocalY(*rows[2]), -1.2f);
  EXPECT_FLOAT_EQ(LocalY(*rows[3]), -2.4f);
  EXPECT_EQ(rows[3]->transform().localPosition().x, 1);
  // Negative because the column grows downwards: three rows of 1.2 give -3.6, and one more gap
  // makes -3.8.
  EXPECT_FLOAT_EQ(column->Height(), -3.8f);

  auto* empty = MakeFormatter<ui::VerticalListFormater>();
  empty->_offset = 0.5f;
  Activate(*empty);
  Step();
  // Without rows only that extra gap is left.
  EXPECT_FLOAT_EQ(empty->Height(), -0.5f);
}

TEST_F(FormatterTest, AutoScaleShrinksToTheTargetWithinItsBounds) {
  auto* go = engine::GameObject::Create("price");
  go->SetActive(false);
  auto* mesh = go->AddComponent<kit::TextMesh>();
  mesh->SetText("abcd");  // 2 units wide at scale 1
  mesh->font = "Main";
  auto* fit = go->AddComponent<ui::TextAutoScale>();
  fit->_targetSize = 2;
  fit->_minScale = 0.4f;
  go->SetActive(true);
  EXPECT_FLOAT_EQ(mesh->scale.x, 1);

  // This name hides the fixture's Step() for the rest of the test. No frames are needed, since the
  // scale changes together with the text.
  struct Step {
    std::string text;
    float scale;
  };
  const Step steps[] = {
      {"abcdefgh", 0.5f},          // twice as long: half the scale
      {std::string(16, 'a'), 0.4f},  // would need 0.25: held at the minimum
      {"ab", 1},                   // short: grows back only to the authored scale
      {"abcdef", 2.0f / 3},
  };
  // The steps share one mesh, so each starts from the scale the last one left; "ab" has to grow
  // back from 0.4.
  for (const Step& s : steps) {
    mesh->SetText(s.text);
    EXPECT_FLOAT_EQ(mesh->scale.x, s.scale) << s.text;
    EXPECT_FLOAT_EQ(mesh->scale.y, s.scale) << s.text;
  }
  // Measured after scaling: six letters are 3 units wide, times 2/3 gives the target of 2.
  EXPECT_FLOAT_EQ(fit->MeshBound().size.x, 2);

  // A new font re-bases the ceiling on the scale the label has then.
  mesh->font = "Other";
  mesh->SetText("a");
  // Half a unit of text would fit at scale 1, but the ceiling is now the 2/3 in force when the
  // font changed.
  EXPECT_FLOAT_EQ(mesh->scale.x, 2.0f / 3);

  // Switched off, it leaves text changes alone.
  fit->SetEnabled(false);
  // Twenty units wide: if still enabled, the helper would drop the scale to its minimum of 0.4.
  mesh->SetText(std::string(40, 'a'));
  EXPECT_FLOAT_EQ(mesh->scale.x, 2.0f / 3);
}

TEST_F(FormatterTest, OffsetFollowsTheTextByTheLabelsAnchor) {
  using A = kit::TextAnchor;
  struct Case {
    A anchor;
    // x is the text's left edge plus 0.5: the edge is at 10, 8.5 or 7 for left, centre and right
    // anchors. y is the text's middle plus 0.25: the middle is at 19.5, 20 or 20.5 for upper,
    // middle and lower.
    float x, y;
  };
  // Text 3 wide and 1 high at (10, 20); offset (0.5, 0.25).
  const Case cases[] = {
      {A::UpperLeft, 10.5f, 19.75f},  {A::UpperCenter, 9.0f, 19.75f},  {A::UpperRight, 7.5f, 19.75f},
      {A::MiddleLeft, 10.5f, 20.25f}, {A::MiddleCenter, 9.0f, 20.25f}, {A::MiddleRight, 7.5f, 20.25f},
      {A::LowerLeft, 10.5f, 20.75f},  {A::LowerCenter, 9.0f, 20.75f},  {A::LowerRight, 7.5f, 20.75f},
  };
  for (const Case& c : cases) {
    auto* labelGo = engine::GameObject::Create("label");
    labelGo->transform().SetLocalPosition({10, 20, 0});
    auto* mesh = labelGo->AddComponent<kit::TextMesh>();
    mesh->anchor = c.anchor;
    mesh->SetText("abcdef");
    auto* go = engine::GameObject::Create("icon");
    go->SetActive(false);
    // z 5 must be kept, as the helper sets only x and y.
    go->transform().SetLocalPosition({0, 0, 5});
    auto* follow = go->AddComponent<ui::TextFormaterOffset>();
    follow->_targetTextMesh = mesh;
    follow->_offset = {0.5f, 0.25f};
    go->SetActive(true);
    Step();
    EXPECT_EQ(go->transform().localPosition(), (engine::Vector3{c.x, c.y, 5})) << static_cast<int>(c.anchor);
  }
  // It follows each text change while enabled, and only then.
  auto* labelGo = engine::GameObject::Create("label");
  auto* mesh = labelGo->AddComponent<kit::TextMesh>();
  mesh->anchor = A::MiddleRight;
  auto* go = engine::GameObject::Create("icon");
  go->SetActive(false);
  auto* follow = go->AddComponent<ui::TextFormaterOffset>();
  follow->_targetTextMesh = mesh;
  go->SetActive(true);
  mesh->SetText("abcd");
  // Four letters are 2 units wide and end at 0, so their left edge is -2. The eight letters set
  // below would move it to -4.
  EXPECT_FLOAT_EQ(go->transform().localPosition().x, -2);
  follow->SetEnabled(false);
  mesh->SetText("abcdefgh");
  EXPECT_FLOAT_EQ(go->transform().localPosition().x, -2);
}

TEST_F(FormatterTest, EvenSpreadByExtremeValueOrByGap) {
  auto* tool = engine::GameObject::Create("spread")->AddComponent<ui::TransformHorizontalCentering>();
  std::vector<engine::GameObject*> objects;
  for (int i = 0; i < 5; ++i) {
    objects.push_back(engine::GameObject::Create("o" + std::to_string(i)));
    // Different heights show that the spread changes x alone.
    objects.back()->transform().SetPosition({0, static_cast<float>(i), 1});
    tool->_objects.push_back(objects.back());
  }
  // The first object goes to the extreme and the last to its mirror image: 16 units over four
  // intervals make steps of 4.
  tool->RebuildWithExtremeValue();  // -8 by default
  const float spread[] = {-8, -4, 0, 4, 8};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(objects[i]->transform().position(), (engine::Vector3{spread[i], static_cast<float>(i), 1}));

  // Four gaps of 1.5 make 6 units, centred on 0, so the first object is at -3.
  tool->_offset = 1.5f;
  tool->RebuildWithOffset();
  const float gapped[] = {-3, -1.5f, 0, 1.5f, 3};
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(objects[i]->transform().position().x, gapped[i]);

  // One object leaves no interval to divide the width by; it goes to the centre, not to the
  // extreme.
  tool->_objects.resize(1);
  tool->RebuildWithExtremeValue();
  EXPECT_EQ(objects[0]->transform().position().x, 0);
}

}  // namespace
