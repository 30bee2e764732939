/*
 * Runs the localisation views in a loaded scene and checks what they show as the language changes.
 * Each test passes Load a callback that builds objects and fills in component fields; Load starts
 * the language, loads the scene and steps it once. The test then calls Change, or taps a button,
 * and reads the result through raw pointers it kept from the callback. Load must come before
 * Change, because it is Load that resolves the controller. Language files, fonts and settings come
 * from a folder which the fixture writes itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/ArabicShaper.h"
#include "core/StringExtensions.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "kit/Label.h"
#include "kit/Sprite.h"
#include "kit/UIItem.h"
#include "physics/Camera.h"
#include "physics/Collider.h"
#include "physics/InputDriver.h"
#include "sdk/DeviceLocale.h"
#include "support/WorldFixture.h"
#include "RecordingDebugService.h"
#include "ui/ArabicFixerLabel.h"
#include "ui/FontsHolder.h"
#include "ui/GoogleSheetsLocalizationController.h"
#include "ui/KitUniversalSprite.h"
#include "ui/Localization/LocalizationSprite.h"
#include "ui/LocalizationChangerButton.h"
#include "ui/LocalizationConsts.h"
#include "ui/LocalizationGameObject.h"
#include "ui/LocalizationInstaller.h"
#include "ui/LocalizationLabel.h"
#include "ui/LocalizationLabelWithBorderSprites.h"
#include "ui/LocalizedLabelText.h"
#include "ui/LocalizationPrefab.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using kit::TextAlignment;

// "باب" (door) as the app shows it: shaped, then laid out from left to right.
const std::string kDoorShown = core::Utf32ToUtf8(U"\uFE8F\uFE8E\uFE91");

// Records the images it is asked to show.
class RecordingSprite : public ui::UniversalSprite {
 public:
  engine::Color Color() const override { return color; }
  void Color(engine::Color value) override { color = value; }
  // The duration is ignored and the colour lands at once, so a check needs no frames to pass to
  // see the final value.
  tween::Tween SetColor(engine::Color c, float) override {
    color = c;
    return {};
  }
  tween::Tween SetAlpha(float a, float) override {
    color.a = a;
    return {};
  }
  void SetSprite(const std::string& spriteName) override { shown.push_back(spriteName); }

  engine::Color color;
  // Kept in call order, so a test can check both how many times an image was set and which one
  // came last.
  std::vector<std::string> shown;
};

// A component of a localised template: tells whether the container injected it.
class InjectionProbe : public engine::Behaviour {
 public:
  // Runs only if something injects this copy, so the flag stays false both when injection is
  // skipped and when the container lacks the debug service.
  void Inject(di::Container& c) override { sawDebugService = c.TryResolve<core::IDebugService>() != nullptr; }
  bool sawDebugService = false;
};

// Shared ground for the tests: three small languages on disk, a debug service that counts
// messages, and the controller with a counter of its change events.
class LocalizedViewsTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    // Comes before dataDir is read to place the overlay.
    WorldFixture::SetUp();
    overlay = dataDir / "overlay";
    // Detection is off and the default is "en", so the language under test is the one Load asks
    // for.
    Write("Localization/Settings/LanguagesSettings.json",
          R"({ "DefaultLanguageCode": "en", "AutoDetectLanguage": false, "SupportedLanguages": ["en", "de", "ar"] })");
    // Inside the raw string \n is a JSON escape, so "Test.Lines" holds a real line break once
    // parsed. The other two files leave this key out.
    Write("Localization/Text/en.json",
          R"({ "LanguageCode": "en", "TextValues": { "Test.Title": "Zindles", "Test.Hi": "Hi", "Test.Lines": "one\ntwo", "Test.Tag": "x" } })");
    Write("Localization/Text/de.json",
          R"({ "LanguageCode": "de", "TextValues": { "Test.Title": "Zindlen", "Test.Hi": "Hallo" } })");
    // The lone '>' in "Test.Tag" has no matching '<', while the English value has neither; only
    // Arabic can set off the tag error.
    Write("Localization/Text/ar.json",
          R"({ "LanguageCode": "ar", "TextValues": { "Test.Title": "باب", "Test.Hi": "باب", "Test.Tag": "باب>" } })");
    // Replaces the whole list of roots, so a resource file that a test doesn't write there isn't
    // found in another root.
    engine::Settings::Get().resourceRoots = {overlay};
    engine::Settings::Get().screenWidth = 1000;
    engine::Settings::Get().screenHeight = 1000;
    sdk::DeviceLocale::Set("en_US");
  }
  // The device locale is static state, so it is put back here rather than left for the next test.
  void TearDown() override {
    sdk::DeviceLocale::Reset();
    WorldFixture::TearDown();
  }

  void Write(const std::string& relative, const std::string& text) {
    fs::path file = overlay / relative;
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // caller goes on. An existing file is overwritten.
    std::ofstream(file) << text;
  }

  /// Starts the app's localisation in `language`, then loads a scene of a camera and what `build` makes.
  void Load(const std::string& language, std::function<void()> build, bool withFontsHolder = false) {
    world->BuildProjectContainer([&](di::Container& c) {
      // Bound to the fixture's own object, so messages logged by the views can be counted through
      // `debug`.
      c.Bind<core::IDebugService>().FromInstance(&debug);
      ui::LocalizationInstaller<ui::GoogleSheetsLocalizationController>::Install(c);
      // Only the two font tests ask for this; the others run with no fonts holder bound.
      if (withFontsHolder) c.Bind<ui::FontsHolder>().AsSingle();
    });
    loc = &world->projectContainer().Resolve<ui::ILocalizationController>();
    // Set before the scene loads, so the views first appear in this language, and before the
    // subscription below, so this change isn't counted: changeCount starts at 0 for the test's own
    // changes.
    loc->LocalizationChange(language, false);
    changes = loc->OnLocalizationChange().Subscribe([this](const std::string&) { ++changeCount; });
    // The scene keeps its own copy of `build`, but the tests' lambdas capture their locals by
    // reference, so those locals have to be alive when the scene loads.
    world->RegisterScene("Views", [build](engine::SceneBuilder&) {
      auto* camera = GameObject::Create("Camera");
      camera->transform().SetLocalPosition({0, 0, -10});
      camera->AddComponent<engine::Camera>();
      build();
    });
    world->LoadScene("Views");
    // Fields are assigned after AddComponent inside `build`; this frame runs with all of them in
    // place, before the first check.
    Step();
  }
  // Doesn't step the world: most tests read the views straight after it, so they also check that
  // the update happens within the call.
  void Change(const std::string& language) { loc->LocalizationChange(language, false); }

  // Pointers into the scene, which owns the objects; they are of use only while that scene is
  // loaded.
  struct Made {
    GameObject* go;
    kit::Label* label;
    ui::LocalizationLabel* localized;
  };
  // L has to derive from LocalizationLabel, since the result stores it as that base. A caller that
  // needs the derived fields casts back to the L it asked for.
  template <class L = ui::LocalizationLabel>
  static Made MakeLabel(const std::string& name, const std::string& key, TextAlignment alignment = TextAlignment::Center,
                        bool arabicAlignment = false) {
    auto* go = GameObject::Create(name);
    auto* label = go->AddComponent<kit::Label>();
    label->alignment = alignment;
    auto* localized = go->AddComponent<L>();
    localized->_labels = {label};
    localized->_key = key;
    localized->_isArabicAlligment = arabicAlignment;
    return {go, label, localized};
  }

  // Matches a whole line anywhere in the "text" channel, so a line from an earlier refresh counts
  // too. It shows that a text was traced, not when or how often.
  static bool Traced(const std::string& line) {
    for (const auto& l : engine::Log::Lines("text"))
      if (l.text == line) return true;
    return false;
  }

  fs::path overlay;
  testing_support::RecordingDebugService debug;
  ui::ILocalizationController* loc = nullptr;
  // Holds the subscription made in Load, whose callback writes to changeCount.
  engine::Connection changes;
  int changeCount = 0;
};

TEST_F(LocalizedViewsTest, LabelReadsInTheLanguagesDirectionAndTracesWhatItShows) {
  struct Case {
    TextAlignment onTemplate;
    bool arabicAlignment;
    TextAlignment english, arabic;
  };
  // With the flag on, the side follows the language and the vertical part is kept: TopRight and
  // TopLeft both become TopLeft in English and TopRight in Arabic. Centred and justified text has
  // no side to swap. With the flag off the alignment stays as the template has it, though the text
  // direction still changes.
  const Case cases[] = {
      {TextAlignment::TopRight, true, TextAlignment::TopLeft, TextAlignment::TopRight},
      {TextAlignment::TopLeft, true, TextAlignment::TopLeft, TextAlignment::TopRight},
      {TextAlignment::Right, true, TextAlignment::Left, TextAlignment::Right},
      {TextAlignment::BottomLeft, true, TextAlignment::BottomLeft, TextAlignment::BottomRight},
      {TextAlignment::Center, true, TextAlignment::Center, TextAlignment::Center},
      {TextAlignment::TopJustified, true, TextAlignment::TopJustified, TextAlignment::TopJustified},
      {TextAlignment::TopRight, false, TextAlignment::TopRight, TextAlignment::TopRight},
  };
  std::vector<Made> labels;
  Load("en", [&] {
    // The index in the name gives each label its own trace line, such as "Title0 ...".
    for (size_t i = 0; i < std::size(cases); ++i)
      labels.push_back(MakeLabel("Title" + std::to_string(i), "Test.Title", cases[i].onTemplate, cases[i].arabicAlignment));
  });
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(labels[i].label->alignment, cases[i].english) << i;
    EXPECT_EQ(labels[i].label->text, "Zindles");
    EXPECT_FALSE(labels[i].label->isRightToLeftText);
  }
  // A trace line is the object's name, the key, the direction and the text, separated as shown
  // here.
  EXPECT_TRUE(Traced("Title0 Test.Title ltr: Zindles"));

  Change("ar");
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(labels[i].label->alignment, cases[i].arabic) << i;
    EXPECT_TRUE(labels[i].label->isRightToLeftText);
    // Compares what is drawn, not the stored text. A second reversal would put the three glyphs in
    // another order and fail.
    EXPECT_EQ(labels[i].label->displayedText(), kDoorShown) << "shaped and shown from left to right, once";
  }
  EXPECT_TRUE(Traced("Title0 Test.Title rtl: " + kDoorShown));

  // Returning to English shows that the side is worked out afresh: Title0 goes left, right, then
  // left, although its template says right.
  Change("en");
  EXPECT_EQ(labels[0].label->alignment, TextAlignment::TopLeft);
  EXPECT_FALSE(labels[0].label->isRightToLeftText);
}

TEST_F(LocalizedViewsTest, LineBreaksAreTracedAsEscapesAndUnbalancedTagsAreLogged) {
  Made lines{}, tag{};
  Load("en", [&] {
    lines = MakeLabel("Lines", "Test.Lines");
    tag = MakeLabel("Tag", "Test.Tag");
  });
  // The doubled backslash means the trace holds a backslash and an 'n', not a line break, so the
  // entry stays on one line.
  EXPECT_TRUE(Traced("Lines Test.Lines ltr: one\\ntwo"));
  EXPECT_EQ(debug.Count(ui::LocalizedLabelText::TagsErrorMessage), 0);
  Change("ar");
  // The message is spelled out, so a change to its wording fails here. Just one is expected, from
  // the "Tag" label.
  EXPECT_EQ(debug.Count("Localization error: tags commas not equals"), 1);
  // The expected text is shaped from the full value, stray '>' included, so an unbalanced tag is
  // reported without the text being dropped.
  EXPECT_EQ(tag.label->text, core::StringExtensions::FixArabicString("باب>")) << "the text is kept";
}

TEST_F(LocalizedViewsTest, CustomSizeAppliesOnlyInItsLanguage) {
  Made made{};
  Load("en", [&] {
    made = MakeLabel("Title", "Test.Title");
    made.label->fontSizeMax = 3;
    // Only German has an entry. The size should go 3, 1.5, 3 and stay 3 in Arabic, so the
    // template's size must survive being replaced.
    made.localized->_customParams = {ui::CustomRichTextParams("de", 1.5f)};
  });
  EXPECT_FLOAT_EQ(made.label->fontSizeMax, 3);
  Change("de");
  EXPECT_FLOAT_EQ(made.label->fontSizeMax, 1.5f);
  EXPECT_EQ(made.label->text, "Zindlen");
  Change("en");
  EXPECT_FLOAT_EQ(made.label->fontSizeMax, 3) << "the template's size is back";
  Change("ar");
  EXPECT_FLOAT_EQ(made.label->fontSizeMax, 3);
}

TEST_F(LocalizedViewsTest, BorderedLabelFramesItsTextWithInlineSprites) {
  struct Case {
    const char* left;
    const char* right;
    std::string text;
  };
  // A blank symbol, be it " " or "", adds neither a sprite nor a space on its side: "star" with "
  // " gives the sprite, one space and "Hi", with nothing after it.
  const Case cases[] = {
      {"star", " ", "<sprite name=\"star\"> Hi"},
      {"", "heart", "Hi <sprite name=\"heart\">"},
      {"star", "heart", "<sprite name=\"star\"> Hi <sprite name=\"heart\">"},
  };
  std::vector<Made> labels;
  Load("en", [&] {
    for (const Case& c : cases) {
      labels.push_back(MakeLabel<ui::LocalizationLabelWithBorderSprites>("Bordered", "Test.Hi"));
      // The cast holds because MakeLabel was asked for exactly this type on the line above.
      auto* bordered = static_cast<ui::LocalizationLabelWithBorderSprites*>(labels.back().localized);
      bordered->_leftSymbol = c.left;
      bordered->_rightSymbol = c.right;
    }
  });
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(labels[i].label->text, cases[i].text);
  // The three bytes are UTF-8 for U+FFFC, the object replacement character, which takes the place
  // of the sprite tag in the trace. All three labels share a name, so the text alone tells the
  // first case apart.
  EXPECT_TRUE(Traced("Bordered Test.Hi ltr: \xEF\xBF\xBC Hi")) << "the sprite draws as one glyph";
  Change("de");
  // The frame goes round the new language's raw value. Framing the text already on the label would
  // leave "Hi" or a second sprite in it.
  EXPECT_EQ(labels[0].label->text, "<sprite name=\"star\"> Hallo") << "framed once per refresh";
}

TEST_F(LocalizedViewsTest, LanguageButtonSwitchesOnceAndEveryEnabledComponentFollows) {
  GameObject* button = nullptr;
  kit::Sprite* state = nullptr;
  GameObject *activeMark = nullptr, *inactiveMark = nullptr;
  Made title{}, hidden{};
  RecordingSprite* flag = nullptr;
  GameObject *plain = nullptr, *arabicOnly = nullptr;
  // Starts in Arabic so that the English button begins in its inactive state and the tap has
  // something to change.
  Load("ar", [&] {
    button = GameObject::Create("EnglishButton");
    // Gives the tap an area to hit on the button.
    button->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 1});
    button->AddComponent<kit::UIItem>();
    state = button->AddComponent<kit::Sprite>();
    // The changer colours its state through this wrapper, and the test reads the colour back from
    // the kit sprite behind it.
    auto* universal = button->AddComponent<ui::KitUniversalSprite>();
    universal->_sprite = state;
    activeMark = GameObject::Create("Active", &button->transform());
    inactiveMark = GameObject::Create("Inactive", &button->transform());
    auto* changer = button->AddComponent<ui::LocalizationChangerButton>();
    changer->_localizationCode = "en";
    changer->_stateSprite = universal;
    changer->_activeStateObjects = {activeMark};
    changer->_inativeStateObjects = {inactiveMark};

    title = MakeLabel("Title", "Test.Title");
    hidden = MakeLabel("Hidden", "Test.Title");

    auto* flagObject = GameObject::Create("Flag");
    flag = flagObject->AddComponent<RecordingSprite>();
    auto* sprite = flagObject->AddComponent<ui::Localization::LocalizationSprite>();
    sprite->_sprites = {flag};
    sprite->_key = "flag";

    auto* choice = GameObject::Create("Choice");
    plain = GameObject::Create("Plain", &choice->transform());
    arabicOnly = GameObject::Create("ArabicOnly", &choice->transform());
    // Off at the start, so finding it on after the load proves that the component turned it on.
    arabicOnly->SetActive(false);
    auto* perLanguage = choice->AddComponent<ui::LocalizationGameObject>();
    perLanguage->_defaultObject = plain;
    perLanguage->_objectsData = {{"ar", arabicOnly}};
  });
  const engine::Color inactive = engine::Color32{195, 201, 188, 255};
  const engine::Color active = engine::Color32{143, 202, 0, 255};
  EXPECT_EQ(state->color, inactive);
  EXPECT_FALSE(activeMark->activeSelf());
  EXPECT_TRUE(inactiveMark->activeSelf());
  // The image name is the key, an underscore and the language code. Comparing the whole list also
  // shows that the load set the image just once.
  EXPECT_EQ(flag->shown, (std::vector<std::string>{"flag_ar"}));
  EXPECT_TRUE(arabicOnly->activeSelf());
  EXPECT_FALSE(plain->activeSelf());

  // Disabled before the tap, so this label is the one that doesn't hear of the change.
  hidden.go->SetActive(false);
  ASSERT_TRUE(engine::Tap(*world, *button));
  EXPECT_EQ(loc->CurrentLanguageCode(), "en");
  // A switch made by the button is also saved in the preferences as a manual choice.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(ui::LocalizationConsts::SavedLanguageIsManualPrefs), 1);
  EXPECT_EQ(changeCount, 1);
  EXPECT_EQ(state->color, active);
  EXPECT_TRUE(activeMark->activeSelf());
  EXPECT_FALSE(inactiveMark->activeSelf());
  EXPECT_EQ(title.label->text, "Zindles");
  EXPECT_FALSE(title.label->isRightToLeftText);
  EXPECT_EQ(flag->shown.back(), "flag_en");
  EXPECT_TRUE(plain->activeSelf());
  EXPECT_FALSE(arabicOnly->activeSelf());
  EXPECT_EQ(hidden.label->text, kDoorShown) << "a disabled label missed the change";

  // The tap itself must still land; only the change event is absent, so the count stays at 1.
  ASSERT_TRUE(engine::Tap(*world, *button));
  EXPECT_EQ(changeCount, 1) << "its language is already the current one";

  hidden.go->SetActive(true);
  // Read with no step after enabling, so the refresh has to happen during SetActive.
  EXPECT_EQ(hidden.label->text, "Zindles") << "it catches up when enabled";
}

TEST_F(LocalizedViewsTest, PerLanguageObjectFallsBackToItsDefaultElseShowsNothing) {
  GameObject *fallback = nullptr, *german = nullptr, *loner = nullptr;
  Load("en", [&] {
    auto* choice = GameObject::Create("Choice");
    fallback = GameObject::Create("Default", &choice->transform());
    german = GameObject::Create("German", &choice->transform());
    german->SetActive(false);
    auto* perLanguage = choice->AddComponent<ui::LocalizationGameObject>();
    perLanguage->_defaultObject = fallback;
    perLanguage->_objectsData = {{"de", german}};

    auto* lonely = GameObject::Create("Lonely");
    loner = GameObject::Create("GermanOnly", &lonely->transform());
    loner->SetActive(false);
    // This one gets no default object, so a language without an entry leaves it with nothing to
    // turn on.
    lonely->AddComponent<ui::LocalizationGameObject>()->_objectsData = {{"de", loner}};
  });
  EXPECT_TRUE(fallback->activeSelf());
  EXPECT_FALSE(german->activeSelf());
  Change("de");
  EXPECT_FALSE(fallback->activeSelf());
  EXPECT_TRUE(german->activeSelf());
  EXPECT_TRUE(loner->activeSelf());
  // Arabic is in neither list: the first chooser returns to its default, and the second must turn
  // its German object off again.
  Change("ar");
  EXPECT_TRUE(fallback->activeSelf());
  EXPECT_FALSE(german->activeSelf());
  EXPECT_FALSE(loner->activeSelf()) << "no entry and no default: nothing shown";
}

TEST_F(LocalizedViewsTest, LocalizedTemplateIsCopiedInjectedAndReplaced) {
  // Builds a template whose factory makes a new object on each call. The lambda keeps only the
  // pointer to the name, so the name must outlive the registration, as the string literals below
  // do.
  auto badge = [](const char* name) {
    return engine::Template{name, [name](engine::Transform* parent) {
                              auto* go = GameObject::Create(name, parent);
                              // Position 3 and scale 2 are deliberately not neutral, so the zero
                              // and one checked later show that the copy's transform was reset
                              // under its holder.
                              go->transform().SetLocalPosition({3, 3, 3});
                              go->transform().SetLocalScale({2, 2, 2});
                              go->AddComponent<InjectionProbe>();
                              return go;
                            }};
  };
  // The path is made of the language code and the prefab's key. English and German are registered
  // before the load, and Arabic is left out for the last part of the test.
  engine::Templates::Register("Localization/Prefabs/en/Badge", badge("BadgeEn"));
  engine::Templates::Register("Localization/Prefabs/de/Badge", badge("BadgeDe"));
  ui::LocalizationPrefab* prefab = nullptr;
  Load("en", [&] {
    prefab = GameObject::Create("BadgeHolder")->AddComponent<ui::LocalizationPrefab>();
    prefab->_key = "Badge";
  });
  GameObject* english = prefab->CurrentGameObject();
  ASSERT_NE(english, nullptr);
  EXPECT_EQ(english->transform().parent(), &prefab->transform());
  EXPECT_EQ(english->transform().localPosition(), (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(english->transform().localScale(), (engine::Vector3{1, 1, 1}));
  EXPECT_TRUE(english->GetComponent<InjectionProbe>()->sawDebugService);

  Change("de");
  // A frame passes before the holder's children are counted, unlike in the tests that read right
  // after Change.
  Step();
  ASSERT_NE(prefab->CurrentGameObject(), nullptr);
  // The clone suffix shows that the holder has a copy of the template and not the template itself.
  EXPECT_EQ(prefab->CurrentGameObject()->name, std::string("BadgeDe") + engine::kCloneSuffix);
  EXPECT_EQ(prefab->transform().children().size(), 1u) << "the English copy is gone";

  Change("ar");
  Step();
  EXPECT_EQ(prefab->CurrentGameObject(), nullptr);
  EXPECT_TRUE(prefab->transform().children().empty()) << "no Arabic template: nothing shown";
}

TEST_F(LocalizedViewsTest, ArabicFixerShapesEachLabelOnceAndRetriesWithoutLabels) {
  GameObject *fixed = nullptr, *empty = nullptr;
  kit::Label *first = nullptr, *second = nullptr;
  ui::ArabicFixerLabel* waiting = nullptr;
  Load("en", [&] {
    fixed = GameObject::Create("Fixed");
    first = GameObject::Create("First", &fixed->transform())->AddComponent<kit::Label>();
    first->text = "باب";
    // Set to the left so that the fixer has to move it: TopLeft becomes TopRight, even though the
    // app runs in English.
    first->alignment = TextAlignment::TopLeft;
    second = GameObject::Create("Second", &fixed->transform())->AddComponent<kit::Label>();
    second->text = "سلام";
    fixed->AddComponent<ui::ArabicFixerLabel>()->_labels = {first, second};

    empty = GameObject::Create("Empty");
    waiting = empty->AddComponent<ui::ArabicFixerLabel>();
  });
  // Four letters become three glyphs, because lam and alef join into one ligature. From left to
  // right: final letter meem, the ligature, then the opening seen.
  const std::string salam = core::Utf32ToUtf8(U"\uFEE1\uFEFC\uFEB3");
  EXPECT_EQ(first->text, kDoorShown) << "shaped whatever the app language";
  EXPECT_EQ(second->text, salam);
  EXPECT_TRUE(first->isRightToLeftText);
  EXPECT_EQ(first->alignment, TextAlignment::TopRight);
  // Turning the object off and on runs the enable step again. Shaping text that is already shaped
  // and reversed would scramble it.
  fixed->SetActive(false);
  fixed->SetActive(true);
  EXPECT_EQ(first->text, kDoorShown) << "not shaped a second time";
  EXPECT_EQ(second->text, salam);

  // Built with the same red colour wrapping as the logged message, since the count is taken on the
  // full text.
  const std::string noLabels = core::StringExtensions::Color("ArabicFixerLabel: Labels is null", {1, 0, 0, 1});
  EXPECT_EQ(debug.Count(noLabels), 1);
  empty->SetActive(false);
  empty->SetActive(true);
  EXPECT_EQ(debug.Count(noLabels), 2) << "it looks again at each enable";
  auto* late = GameObject::Create("Late", &empty->transform())->AddComponent<kit::Label>();
  late->text = "باب";
  // Labels that arrive late are picked up at the next enable, so having found none before must not
  // mark the component as done. The error count then stays at 2.
  waiting->_labels = {late};
  empty->SetActive(false);
  empty->SetActive(true);
  EXPECT_EQ(late->text, kDoorShown);
  EXPECT_EQ(debug.Count(noLabels), 2);
}

TEST_F(LocalizedViewsTest, FontsHolderLoadsTheLanguagesFontOnceAndSparesTheLogoFont) {
  // Written before Load, so the file is there when the holder looks for the font. The name without
  // its extension is the font id expected below.
  Write("Fonts/MainFont SDF.asset", "font");
  Made body{}, logo{};
  Load("en", [&] {
    body = MakeLabel("Body", "Test.Title");
    body.label->font = "Template SDF";
    logo = MakeLabel("Logo", "Test.Title");
    // This label differs from "Body" only in its name and font, so it is the font that keeps it
    // from being replaced.
    logo.label->font = "LogoFont SDF";
  }, true);
  EXPECT_EQ(body.label->font, "MainFont SDF");
  EXPECT_EQ(logo.label->font, "LogoFont SDF");

  auto& holder = world->projectContainer().Resolve<ui::FontsHolder>();
  EXPECT_EQ(holder.GetDemandFontId("ar"), "MainFont SDF");
  // With the file gone, a second load from disk would fail, so the answer below has to come from
  // what the holder kept.
  fs::remove(overlay / "Fonts/MainFont SDF.asset");
  EXPECT_EQ(holder.GetCurrentFont(), "MainFont SDF") << "loaded once, kept for the same id";
}

TEST_F(LocalizedViewsTest, MissingFontIsLoggedAndTheLabelKeepsItsFont) {
  Made body{};
  // No font file is written in this test, so the holder is bound but has nothing to load.
  Load("en", [&] {
    body = MakeLabel("Body", "Test.Title");
    body.label->font = "Template SDF";
  }, true);
  EXPECT_EQ(body.label->font, "Template SDF");
  // A missing font shows up as an empty optional, not as an empty name, which lets a label tell
  // that there is nothing to apply.
  EXPECT_EQ(world->projectContainer().Resolve<ui::FontsHolder>().GetCurrentFont(), std::nullopt);
  EXPECT_TRUE(engine::Log::Contains("log", "Fonts/MainFont SDF"));
}

}  // namespace
