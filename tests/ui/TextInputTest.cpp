/*
 * Runs age fields, the shared mobile input service and the screen keyboard together, from a tap to
 * the text on the label. A tap activates the field and asks the service for the keyboard; typed
 * text then passes through the age filter to the label, the keyboard and the change event. Field
 * logs what one field reports, while owners logs which field the service holds. The two can
 * differ, because a field may be active without owning the keyboard, and several tests turn on
 * that difference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "di/Container.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "kit/Label.h"
#include "kit/UIItem.h"
#include "physics/Camera.h"
#include "physics/Collider.h"
#include "physics/Input.h"
#include "physics/InputDriver.h"
#include "support/WorldFixture.h"
#include "ui/MobileTextInput.h"
#include "ui/RichTextAgeInput.h"

namespace {

using Strings = std::vector<std::string>;

// What a field shows and reports, as the player and its screen see it.
struct Field {
  ui::RichTextAgeInput* input = nullptr;
  kit::Label* label = nullptr;
  engine::GameObject* placeholder = nullptr;
  Strings changes;
  Strings focus;
  engine::Connections subs;
};

class TextInputTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    // Settings are global, so they are reset before the world is built and again after it is torn
    // down. A test that changes the platform or the screen size then cannot affect the next one.
    engine::Settings::Reset();
    WorldFixture::SetUp();
    engine::Settings::Get().screenWidth = 1000;
    engine::Settings::Get().screenHeight = 1000;
    auto* camGo = engine::GameObject::Create("camera");
    camGo->transform().SetLocalPosition({0, 0, -10});
    camGo->AddComponent<engine::Camera>()->orthographicSize = 5;
    world->BuildProjectContainer([](di::Container& c) { c.BindInterfacesAndSelfTo<ui::MobileTextInput>().AsSingle(); });
    // The binding is a single instance, so the service watched here is the one injected into the
    // fields later.
    input = &world->projectContainer().Resolve<ui::MobileTextInput>();
    // Both events go into one list, an activation as the name and a deactivation as the name after
    // a minus sign, so that their relative order can be checked too.
    subs += input->OnActivate().Subscribe([this](ui::AbstactTextInputListener* f) { owners.push_back(Name(f)); });
    subs += input->OnDeactivate().Subscribe([this](ui::AbstactTextInputListener* f) { owners.push_back("-" + Name(f)); });
  }
  void TearDown() override {
    WorldFixture::TearDown();
    engine::Settings::Reset();
  }

  // An age field as a screen holds it: tappable, with its label and placeholder.
  void MakeField(Field& f, const char* name, float x) {
    auto* go = engine::GameObject::Create(name);
    // The object stays inactive until its label, placeholder and injected service are in place, so
    // the field is not enabled half wired.
    go->SetActive(false);
    go->transform().SetLocalPosition({x, 0, 0});
    go->AddComponent<engine::BoxCollider>();
    go->AddComponent<kit::UIItem>();
    f.input = go->AddComponent<ui::RichTextAgeInput>();
    f.input->_touchScreenKeyboardType = ui::ScreenKeyboardType::NumberPad;
    f.label = go->AddComponent<kit::Label>();
    f.placeholder = engine::GameObject::Create(std::string(name) + " placeholder");
    f.input->_inputField = f.label;
    f.input->_emptyDisplayText = f.placeholder;
    world->projectContainer().InjectGameObject(*go);
    go->SetActive(true);
    // The handlers keep f by reference, so a Field must stay where it is for as long as its input
    // can raise events.
    f.subs += f.input->OnTextChanged().Subscribe([&f](const std::string& t) { f.changes.push_back(t); });
    f.subs += f.input->OnFocusEnable().Subscribe([&f] { f.focus.push_back("on"); });
    f.subs += f.input->OnFocusDisable().Subscribe([&f] { f.focus.push_back("off"); });
  }
  std::string Name(ui::AbstactTextInputListener* f) const { return f ? f->gameObject().name : "none"; }

  // Text is only queued by the push; the frame that follows delivers it. Backspace and the done
  // key travel the same way, as \b and \n.
  void Type(const std::string& text) {
    engine::Input::system().PushText(text);
    Step();
  }
  ui::ScreenKeyboard& Keyboard() { return world->Module<ui::ScreenKeyboard>(); }

  ui::MobileTextInput* input = nullptr;
  Strings owners;
  engine::Connections subs;
};

// One leading zero is dropped if more follows, letters are removed and two characters are kept.
// The zero goes before the cut: 007 becomes 07, whereas cutting first would give 00 and then 0.
TEST_F(TextInputTest, AgeFilter) {
  const std::pair<const char*, const char*> cases[] = {
      {"0", "0"}, {"05", "5"}, {"007", "07"}, {"a1b2c3", "12"}, {"123", "12"}, {"abc", ""}, {"", ""}, {"9", "9"},
  };
  for (auto [in, out] : cases) EXPECT_EQ(ui::RichTextAgeInput::FilterAge(in), out) << in;
}

TEST_F(TextInputTest, TypingIntoTheAgeFieldShowsAndReportsFilteredText) {
  Field age;
  MakeField(age, "age", 0);
  ASSERT_TRUE(engine::Tap(*world, age.input->gameObject()));
  EXPECT_TRUE(ui::ScreenKeyboard::visible());
  EXPECT_EQ(Keyboard().type(), ui::ScreenKeyboardType::NumberPad);
  EXPECT_EQ(age.focus, Strings{"on"});
  EXPECT_EQ(owners, Strings{"age"});

  Type("1a");
  EXPECT_EQ(age.label->text, "1");
  EXPECT_EQ(Keyboard().text(), "1") << "the keyboard shows the filtered text too";
  Type("0");
  // The 5 would make 105, which the filter cuts back to 10. That equals the text already shown, so
  // no third change is reported.
  Type("5");
  EXPECT_EQ(age.label->text, "10");
  EXPECT_EQ(Keyboard().text(), "10");
  EXPECT_EQ(age.changes, (Strings{"1", "10"}));
  EXPECT_FALSE(age.placeholder->activeSelf());

  // Each backspace is a change of its own, 10 to 1 and 1 to empty, and the empty text brings the
  // placeholder back.
  Type("\b");
  Type("\b");
  EXPECT_EQ(age.label->text, "");
  EXPECT_TRUE(age.placeholder->activeSelf());
  EXPECT_EQ(age.changes, (Strings{"1", "10", "1", ""}));
}

TEST_F(TextInputTest, ClosingTheKeyboardDeactivatesTheOwnerOnTheNextFrame) {
  Field age;
  MakeField(age, "age", 0);
  engine::Tap(*world, age.input->gameObject());
  Type("7");
  Type("\n");  // the keyboard's own done key
  EXPECT_FALSE(ui::ScreenKeyboard::visible());
  EXPECT_EQ(age.focus, (Strings{"on", "off"}));
  EXPECT_EQ(owners, (Strings{"age", "-age"}));
  EXPECT_EQ(input->CurrentTextInputListener(), nullptr);

  Type("8");
  EXPECT_EQ(age.label->text, "7") << "nothing is typed without a keyboard";

  engine::Tap(*world, age.input->gameObject());  // a new tap opens it again with the field's text
  EXPECT_TRUE(ui::ScreenKeyboard::visible());
  EXPECT_EQ(Keyboard().text(), "7");
  // Nobody tells the service about this closing; it finds the keyboard gone during the next frame,
  // so the second "off" needs the Step.
  Keyboard().SetActive(false);  // closed by the system
  Step();
  EXPECT_EQ(age.focus, (Strings{"on", "off", "on", "off"}));
}

TEST_F(TextInputTest, SecondFieldWhileTheKeyboardIsVisible) {
  Field a, b;
  MakeField(a, "a", -2);
  MakeField(b, "b", 2);
  engine::Tap(*world, a.input->gameObject());
  // The tap activates b itself, but the service ignores the request while a's keyboard is up. Text
  // goes to active fields and not just to the owner, which is why both labels show 4.
  engine::Tap(*world, b.input->gameObject());
  EXPECT_EQ(owners, Strings{"a"}) << "the visible keyboard keeps its owner";
  EXPECT_TRUE(a.input->Activated());
  EXPECT_TRUE(b.input->Activated());
  Type("4");
  EXPECT_EQ(a.label->text, "4");
  EXPECT_EQ(b.label->text, "4");

  Keyboard().SetActive(false);
  Step();
  EXPECT_FALSE(a.input->Activated());
  EXPECT_TRUE(b.input->Activated()) << "only the owner is told";

  // Once the keyboard is gone, another field takes it and the old one is let go.
  b.input->Deactivate();
  // The keyboard is free, so a takes it and adds the third entry. By the time b is tapped it is
  // visible again, so that tap adds none.
  engine::Tap(*world, a.input->gameObject());
  engine::Tap(*world, b.input->gameObject());
  EXPECT_EQ(owners, (Strings{"a", "-a", "a"}));
}

TEST_F(TextInputTest, AcceptedStartMovesOwnershipAndDisablingLetsGo) {
  Field a, b;
  MakeField(a, "a", -2);
  MakeField(b, "b", 2);
  engine::Tap(*world, a.input->gameObject());
  // The events come from the call itself: no frame passes before the checks below.
  input->StopInput();  // the screen closes the keyboard itself
  EXPECT_EQ(owners, (Strings{"a", "-a"}));
  EXPECT_EQ(a.focus, (Strings{"on", "off"}));

  engine::Tap(*world, b.input->gameObject());
  // The call still makes a active although b stays the owner. That is why the 3 typed after b is
  // disabled lands in a.
  a.input->Activate();  // ignored by the service: b's keyboard is up
  EXPECT_EQ(owners, (Strings{"a", "-a", "b"}));
  b.input->gameObject().SetActive(false);
  EXPECT_EQ(b.focus, (Strings{"on", "off"}));
  Type("3");
  EXPECT_EQ(b.label->text, "") << "a disabled field takes no input";
  EXPECT_EQ(a.label->text, "3");
}

TEST_F(TextInputTest, FieldDestroyedWhileOwningTheKeyboardIsForgotten) {
  Field a, b;
  MakeField(a, "a", -2);
  MakeField(b, "b", 2);
  engine::Tap(*world, a.input->gameObject());
  // The Step lets the destruction finish before the keyboard closes. The service must by then have
  // dropped the field: there is no "-a" entry, and b can take the keyboard afterwards.
  engine::Destroy(a.input->gameObject());
  Step();
  Keyboard().SetActive(false);
  Step();
  EXPECT_EQ(owners, Strings{"a"}) << "no event names a field that is gone";
  engine::Tap(*world, b.input->gameObject());
  EXPECT_EQ(owners, (Strings{"a", "b"}));
}

TEST_F(TextInputTest, WritingTheSameTextTwiceReportsOnce) {
  Field age;
  MakeField(age, "age", 0);
  age.input->Text("42");
  age.input->Text("42");
  // This filters to 42 and is compared after filtering, so it counts as the same text and is not
  // reported.
  age.input->Text("4x2");
  EXPECT_EQ(age.changes, Strings{"42"});
  EXPECT_EQ(age.label->text, "42");
}

TEST_F(TextInputTest, NoKeyboardOffMobileButTheFieldStillActivates) {
  engine::Settings::Get().platform = engine::RuntimePlatform::LinuxPlayer;
  Field age;
  MakeField(age, "age", 0);
  engine::Tap(*world, age.input->gameObject());
  EXPECT_FALSE(ui::ScreenKeyboard::visible());
  EXPECT_TRUE(age.input->Activated());
  EXPECT_TRUE(owners.empty());
}

}  // namespace
