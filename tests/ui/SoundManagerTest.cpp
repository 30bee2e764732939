/*
 * Plays sounds through the manager in a stepped world and checks what reaches the audio sources,
 * the mixer, the play log and the stored preferences. The fixture's SetUp writes a small sound
 * table and clip manifest to disk, and Start() then builds the services that read them, so a table
 * must be in place before Start() and `sounds` is usable after it. Tests move time on with
 * Advance(), choosing steps that fall just before or after a clip's or fade's end. The last test
 * needs no world: it compares the shipped table with the shipped clip manifest.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "SoundTestFixture.h"
#include "audio/AudioClip.h"
#include "core/IAssetBundleHolder.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"

namespace {

using sound_test::SoundFixture;
using ui::SoundGroup;
using ui::SoundKeyType;

class SoundManagerTest : public SoundFixture {
 protected:
  // The base SetUp comes first because it creates `overlay`, the folder WriteTable writes into.
  void SetUp() override {
    SoundFixture::SetUp();
    // The length decides whether a clip gets into the manifest: "broken" has -1, so its table row
    // names a clip that the manifest lacks. The fourth value of "silent" is a row volume of 0. The
    // row for "hello" names the ru path only; its en and de clips come from the second argument.
    WriteTable({{"click", "Audio/Effects/click", 0.5f},
                {"long", "Audio/Effects/long", 3.0f},
                {"other", "Audio/Effects/other", 3.0f},
                {"theme", "Audio/Music/theme", 10.0f},
                {"hello", "Audio/Voices/ru/hello", 2.0f},
                {"silent", "Audio/Effects/silent", 2.0f, 0.0f},
                {"broken", "Audio/Effects/not_in_manifest", -1.0f}},
               {{"Audio/Voices/en/hello", 2.0}, {"Audio/Voices/de/hello", 2.5}});
  }
};

TEST_F(SoundManagerTest, PlaysByKeyAndEndsWithItsCallbackAfterTheClip) {
  Start();
  int calls = 0;
  // Starts as true so that the final check fails both when the callback is not run and when the
  // sound still counts as played inside it.
  bool playedInCallback = true;
  sounds->PlaySfx("click", "", [&] {
    ++calls;
    playedInCallback = sounds->IsPlayed("click");
  });
  EXPECT_EQ(engine::AudioLog::Count("Audio/Effects/click"), 1u);
  ASSERT_NE(Playing("Audio/Effects/click"), nullptr);
  EXPECT_EQ(Playing("Audio/Effects/click")->outputAudioMixerGroup->name(), "Sfx");
  EXPECT_FLOAT_EQ(sounds->GetClipLength("click"), 0.5f);

  // The clip lasts 0.5 s: at 0.4 s it must still be playing, at 0.6 s it must be over. The two
  // further seconds at the end would reveal a callback that is run twice.
  Advance(0.4);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(sounds->IsPlayed("click"));
  Advance(0.2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(playedInCallback) << "the player is back in the pool when the callback runs";
  Advance(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(SoundManagerTest, MusicIsAddressedByItsTagExactly) {
  Start();
  sounds->PlayMusic("theme");
  ASSERT_NE(Playing("Audio/Music/theme"), nullptr);
  EXPECT_TRUE(Playing("Audio/Music/theme")->loop);
  EXPECT_TRUE(sounds->IsPlayedTag("music"));
  EXPECT_TRUE(sounds->IsPlayedGroup(SoundGroup::Music));

  // Differs from the real tag in one capital letter, so a comparison that ignores case would stop
  // the music here.
  sounds->StopSound(SoundKeyType::tag, "Music", 0);
  EXPECT_TRUE(sounds->IsPlayedTag("music"));
  // Longer than the 10 s of the clip, so a source that did not loop would have ended by now.
  Advance(12);
  EXPECT_NE(Playing("Audio/Music/theme"), nullptr) << "looped music never ends by itself";

  sounds->StopSound(SoundKeyType::tag, "music", 0);
  EXPECT_FALSE(sounds->IsPlayedTag("music"));
  EXPECT_EQ(Playing("Audio/Music/theme"), nullptr);
}

TEST_F(SoundManagerTest, StopWithFadeLowersThenStopsWithoutCallback) {
  Start();
  int calls = 0;
  sounds->PlaySfx("long", "fx", [&] { ++calls; });
  engine::AudioSource* source = Playing("Audio/Effects/long");
  ASSERT_NE(source, nullptr);

  sounds->StopSound(SoundKeyType::tag, "fx", 1.0f);
  // Halfway through the 1 s fade. The wide bounds of 0.2 and 0.8 accept a volume near the middle
  // without fixing the exact frame or curve; the next step reaches 1.1 s, past the end.
  Advance(0.5);
  EXPECT_GT(source->volume(), 0.2f);
  EXPECT_LT(source->volume(), 0.8f);
  EXPECT_TRUE(sounds->IsPlayed("long"));
  Advance(0.6);
  EXPECT_FALSE(sounds->IsPlayed("long"));
  EXPECT_FALSE(source->isPlaying());
  // Brings the total to 4.1 s, beyond the clip's own 3 s, so a callback still waiting for the
  // clip's natural end would show up in the count.
  Advance(3);
  EXPECT_EQ(calls, 0);
}

TEST_F(SoundManagerTest, StopAllAndStopGroupStopAtOnceWithoutCallbacks) {
  Start();
  int calls = 0;
  sounds->PlaySfx("long", "", [&] { ++calls; });
  sounds->PlayMusic("theme");
  sounds->PlayVoice("hello", "", [&] { ++calls; });

  // No time passes between a stop and its checks, so both kinds of stop have to take effect within
  // the call itself.
  sounds->StopSoundGroup(SoundGroup::Voice);
  EXPECT_FALSE(sounds->IsPlayedGroup(SoundGroup::Voice));
  EXPECT_TRUE(sounds->IsPlayed("long"));
  EXPECT_TRUE(sounds->IsPlayed("theme"));

  sounds->StopAll();
  EXPECT_FALSE(sounds->IsPlayed("long"));
  EXPECT_FALSE(sounds->IsPlayed("theme"));
  // Outlasts the 3 s effect and the 2 s voice, so the count covers a callback left behind by
  // StopSoundGroup as well as one left by StopAll.
  Advance(4);
  EXPECT_EQ(calls, 0);
}

TEST_F(SoundManagerTest, SixEffectsInOneFrameUseSixPlayersThatStayPooled) {
  Start();
  // Five players exist before any sound is asked for. Six plays without a step between them leave
  // no chance for one to be returned, so the pool has to grow by exactly one, and it keeps that
  // sixth player afterwards.
  EXPECT_EQ(Sources().size(), 5u);
  for (int i = 0; i < 6; ++i) sounds->PlaySfx("click");
  EXPECT_EQ(engine::AudioLog::Count("Audio/Effects/click"), 6u);
  EXPECT_EQ(Sources().size(), 6u);
  Advance(1);
  EXPECT_FALSE(sounds->IsPlayed("click"));
  EXPECT_EQ(Sources().size(), 6u);
}

TEST_F(SoundManagerTest, UnknownKeysAndMissingClipsPlayNothingAndNeverCallBack) {
  Start();
  int calls = 0;
  // Cleared so that the message looked for below can only come from the calls of this test.
  engine::Log::Clear();
  // Three different ways to have nothing to play: an empty key, a key with no row, and a row whose
  // clip is not in the manifest. The null clip message is checked for the third.
  EXPECT_EQ(sounds->PlaySfx("", "", [&] { ++calls; }), nullptr);
  EXPECT_EQ(sounds->PlaySfx("nope", "", [&] { ++calls; }), nullptr);
  EXPECT_EQ(sounds->PlaySfx("broken", "", [&] { ++calls; }), nullptr);
  EXPECT_TRUE(engine::Log::Contains("log", "Start sound with null clip: broken"));
  EXPECT_FALSE(sounds->IsPlayed("broken"));
  EXPECT_FALSE(sounds->IsClipExists("broken"));
  EXPECT_FALSE(sounds->IsClipExists("nope"));
  EXPECT_TRUE(sounds->IsClipExists("click"));
  Advance(1);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(engine::AudioLog::Plays().empty());
  EXPECT_EQ(Sources().size(), 5u) << "the player taken for the missing clip went back";
}

TEST_F(SoundManagerTest, MissingOrBrokenTablePlaysNothing) {
  // An empty text stands for no file at all; the other one is JSON cut off in the middle of a row.
  for (const char* text : {"", "[{\"SoundId\": \"click\", "}) {
    SCOPED_TRACE(text);
    // SetUp has already written a good table, which would let "click" play if it were left in
    // place.
    std::filesystem::remove(overlay / "Sounds/SoundsConfig.json");
    if (*text) std::ofstream(overlay / "Sounds/SoundsConfig.json") << text;
    // The resource roots, sound content and scenes are set up again after the restart, as in
    // SoundFixture::SetUp, because Start() loads "Logo" and reads the table through them.
    Restart();
    engine::Settings::Get().resourceRoots = {overlay};
    content::RegisterSoundContent();
    for (const char* scene : {"Logo", "MainMenu", "Factory"}) world->RegisterScene(scene, [](engine::SceneBuilder&) {});
    Start();
    EXPECT_EQ(sounds->PlaySfx("click"), nullptr);
    EXPECT_TRUE(engine::AudioLog::Plays().empty());
  }
}

TEST_F(SoundManagerTest, GroupSwitchesMuteThroughTheMixerAndPersist) {
  Start();
  sounds->PlayMusic("theme");
  engine::AudioSource* music = Playing("Audio/Music/theme");
  ASSERT_NE(music, nullptr);
  // Moves the volume away from 1 first. Otherwise the later check for 1.0 could not tell a reset
  // to full volume from a return to the previous one.
  sounds->ChangeSoundVolume(SoundKeyType::tag, "music", 0.5f, 0);
  EXPECT_FLOAT_EQ(music->volume(), 0.5f);

  // The result is the new state, so false means the group is now off. Its own mixer parameter
  // drops to -80 dB while the effects stay at 0 dB, and the source's volume goes to 0 as well.
  EXPECT_FALSE(sounds->SwitchSoundGroupState(SoundGroup::Music));
  EXPECT_FLOAT_EQ(MixerDb("MusicVolume"), -80.0f);
  EXPECT_FLOAT_EQ(MixerDb("SfxVolume"), 0.0f);
  EXPECT_FLOAT_EQ(music->volume(), 0.0f);
  EXPECT_EQ(music->effectiveVolume(), 0.0f);
  // The fallback is 1, so reading 0 proves that a value was really stored.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("IS_MUSIC_ENABLED", 1), 0);
  EXPECT_FALSE(sounds->GetSoundGroupState(SoundGroup::Music));

  EXPECT_TRUE(sounds->SwitchSoundGroupState(SoundGroup::Music));
  EXPECT_FLOAT_EQ(MixerDb("MusicVolume"), 0.0f);
  EXPECT_FLOAT_EQ(music->volume(), 1.0f) << "switching on restores full volume even after a change";

  // Music is back on and voice is now off, so the next run has to restore one group of each state
  // and cannot pass by using one default for both.
  EXPECT_FALSE(sounds->SwitchSoundGroupState(SoundGroup::Voice));
  engine::PlayerPrefs::Save();
  Restart();
  engine::Settings::Get().resourceRoots = {overlay};
  content::RegisterSoundContent();
  world->RegisterScene("Logo", [](engine::SceneBuilder&) {});
  Start();
  EXPECT_FALSE(sounds->GetSoundGroupState(SoundGroup::Voice));
  EXPECT_TRUE(sounds->GetSoundGroupState(SoundGroup::Music));
  EXPECT_FLOAT_EQ(MixerDb("VoiceVolume"), -80.0f) << "a muted group stays muted in the next run";
  sounds->PlayVoice("hello", "", nullptr);
  ASSERT_NE(Playing("Audio/Voices/en/hello"), nullptr) << "sounds still start in a muted group";
  EXPECT_EQ(Playing("Audio/Voices/en/hello")->effectiveVolume(), 0.0f);
}

TEST_F(SoundManagerTest, SwitchOfAnUnknownGroupStoresNothing) {
  Start();
  // A value outside the three groups used elsewhere in these tests. Switching it reports "on" and
  // leaves it on, and none of the three preference keys may appear as a side effect.
  EXPECT_TRUE(sounds->SwitchSoundGroupState(static_cast<SoundGroup>(7)));
  EXPECT_TRUE(sounds->GetSoundGroupState(static_cast<SoundGroup>(7)));
  for (const char* key : {"IS_SFX_ENABLED", "IS_MUSIC_ENABLED", "IS_VOICE_ENABLED"})
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(key)) << key;
}

TEST_F(SoundManagerTest, VoicePathsFollowTheLanguage) {
  // Set directly, before Start(), so the services begin in German and no change event is involved.
  // The row's ru folder then becomes de.
  localization.code = "de";
  Start();
  sounds->PlayVoice("hello", "", nullptr);
  EXPECT_NE(Playing("Audio/Voices/de/hello"), nullptr);
  sounds->PlaySfx("click");
  EXPECT_NE(Playing("Audio/Effects/click"), nullptr) << "a path without the language folder is unchanged";

  // A language change stops the voices and reloads the cached clips for the new language.
  localization.LocalizationChange("en", true);
  // No step lies between the language change and these checks, so the voices must be stopped while
  // the event is being handled. For the same reason "click" cannot have run out by itself.
  EXPECT_FALSE(sounds->IsPlayedGroup(SoundGroup::Voice));
  EXPECT_TRUE(sounds->IsPlayed("click"));
  sounds->PlayVoice("hello", "", nullptr);
  EXPECT_NE(Playing("Audio/Voices/en/hello"), nullptr);
}

TEST_F(SoundManagerTest, SceneLoadStartReleasesEveryPlayerWithoutCallbacks) {
  Start();
  int calls = 0;
  sounds->PlayMusic("theme");
  sounds->PlaySfx("long", "", [&] { ++calls; });
  sounds->PlayVoice("hello", "", [&] { ++calls; });
  // Leaves one player in the middle of a 2 s fade, so the scene load has to release a player with
  // a stop pending as well as ones playing normally.
  sounds->StopSound(SoundKeyType::key, "long", 2.0f);

  LoadLevel(core::LevelId::Factory);
  EXPECT_FALSE(sounds->IsPlayedGroup(SoundGroup::Music));
  EXPECT_FALSE(sounds->IsPlayedGroup(SoundGroup::Sfx));
  EXPECT_FALSE(sounds->IsPlayedGroup(SoundGroup::Voice));
  for (engine::AudioSource* s : Sources()) EXPECT_FALSE(s->isPlaying());
  // Longer than both the 3 s effect and the 2 s voice, whose callbacks must stay silent.
  Advance(4);
  EXPECT_EQ(calls, 0);
}

TEST_F(SoundManagerTest, AFadeCutShortNeverReachesThePlayersNextSound) {
  struct Case {
    const char* name;
    std::function<void()> release;
  };
  // Three ways to release a player in the middle of a fade; each must also end the fade, since the
  // player is used again at once.
  const std::vector<Case> cases = {
      {"stop all", [this] { sounds->StopAll(); }},
      {"stop group", [this] { sounds->StopSoundGroup(SoundGroup::Sfx); }},
      {"scene load", [this] { LoadLevel(core::LevelId::MainMenu); }},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts a different kind of fade on each of two players: a stop that lowers "long" to silence
    // and a change that takes "other" to 0.2.
    sounds->PlaySfx("long");
    sounds->StopSound(SoundKeyType::key, "long", 1.0f);
    sounds->PlaySfx("other");
    sounds->ChangeSoundVolume(SoundKeyType::key, "other", 0.2f, 1.0f);
    // Only 0.3 s of each 1 s fade has run when the players are released.
    Advance(0.3);
    c.release();

    // The pool hands out the most recently released players first: these are the same two.
    sounds->PlaySfx("other");
    sounds->PlaySfx("long");
    // Past the 1 s that the old fades would have needed, yet short of the 3 s clips. A leftover
    // stop would make "long" or its player's successor vanish, and a leftover change would pull a
    // volume towards 0.2.
    Advance(1.2);
    ASSERT_NE(Playing("Audio/Effects/long"), nullptr);
    ASSERT_NE(Playing("Audio/Effects/other"), nullptr);
    EXPECT_FLOAT_EQ(Playing("Audio/Effects/long")->volume(), 1.0f);
    EXPECT_FLOAT_EQ(Playing("Audio/Effects/other")->volume(), 1.0f);
    sounds->StopAll();
  }
}

TEST_F(SoundManagerTest, AStopUnderWayStillEndsTheSoundWhenTheGroupIsSwitched) {
  Start();
  sounds->PlayMusic("theme");
  engine::AudioSource* music = Playing("Audio/Music/theme");
  ASSERT_NE(music, nullptr);
  // Starts a stop due 1 s from here. The steps below reach 0.3 s, 0.4 s, 0.7 s and 1.05 s, so the
  // sound must still play at the third and be gone at the fourth, whatever the switches and the
  // volume change do.
  sounds->StopSound(SoundKeyType::tag, "music", 1.0f);
  Advance(0.3);
  sounds->SwitchSoundGroupState(SoundGroup::Music);
  EXPECT_FLOAT_EQ(music->volume(), 0.0f) << "switched off: silent at once";
  Advance(0.1);
  sounds->SwitchSoundGroupState(SoundGroup::Music);
  EXPECT_FLOAT_EQ(music->volume(), 1.0f) << "switched on: full at once";
  // A change of volume neither takes the sound back nor holds its stop.
  sounds->ChangeSoundVolume(SoundKeyType::tag, "music", 1.0f, 2.0f);
  Advance(0.3);
  EXPECT_TRUE(sounds->IsPlayedTag("music"));
  EXPECT_LT(music->volume(), 1.0f) << "still fading out";
  Advance(0.35);
  EXPECT_FALSE(sounds->IsPlayedTag("music")) << "the looped music stops when its stop was due";
  EXPECT_FALSE(music->isPlaying());
  // The 2 s volume change began at 0.4 s and would have finished at 2.4 s; by 4.05 s it must not
  // have brought the music back.
  Advance(3);
  EXPECT_EQ(Playing("Audio/Music/theme"), nullptr);
}

TEST_F(SoundManagerTest, AGroupSwitchEndsAVolumeChangeButNotAStopAtOnce) {
  Start();
  // A fade-in under way: the switch sets the factor and the fade is over.
  sounds->PlayMusic("theme");
  engine::AudioSource* music = Playing("Audio/Music/theme");
  ASSERT_NE(music, nullptr);
  // Drops to silence at once so that the next call is a real fade-in from 0 to 1.
  sounds->ChangeSoundVolume(SoundKeyType::tag, "music", 0.0f, 0);
  sounds->ChangeSoundVolume(SoundKeyType::tag, "music", 1.0f, 1.0f);
  Advance(0.3);
  sounds->SwitchSoundGroupState(SoundGroup::Music);
  // Takes the time to 1.3 s, beyond the 1 s fade. If the fade had survived the switch, the volume
  // would have climbed to 1. The muted music still counts as played.
  Advance(1.0);
  EXPECT_FLOAT_EQ(music->volume(), 0.0f);
  EXPECT_TRUE(sounds->IsPlayedTag("music"));
  sounds->SwitchSoundGroupState(SoundGroup::Music);
  EXPECT_FLOAT_EQ(music->volume(), 1.0f);

  // A stop with no fade has already ended when the group is switched.
  sounds->StopSound(SoundKeyType::tag, "music", 0);
  EXPECT_FALSE(sounds->IsPlayedTag("music"));
  // Off and on again: the switch that restores full volume must not revive a sound that has
  // already been stopped.
  sounds->SwitchSoundGroupState(SoundGroup::Music);
  sounds->SwitchSoundGroupState(SoundGroup::Music);
  EXPECT_FALSE(sounds->IsPlayedTag("music"));
  EXPECT_EQ(Playing("Audio/Music/theme"), nullptr);
}

TEST_F(SoundManagerTest, ARowOfVolumeZeroPlaysSilentlyAndFadesOut) {
  Start();
  ui::SoundItemPoolObject* player = sounds->PlaySfx("silent");
  ASSERT_NE(player, nullptr);
  // Volume() is the player's own factor and stays 1, while the row's volume of 0 silences the
  // source. Later checks follow the factor, because the source has no change to show.
  EXPECT_FLOAT_EQ(player->Volume(), 1.0f);
  EXPECT_FLOAT_EQ(Playing("Audio/Effects/silent")->volume(), 0.0f);
  sounds->ChangeSoundVolume(SoundKeyType::key, "silent", 0.5f, 0.2f);
  Advance(0.3);
  EXPECT_FLOAT_EQ(player->Volume(), 0.5f);
  sounds->StopSound(SoundKeyType::key, "silent", 0.5f);
  // Only 0.9 s of the 2 s clip have passed, so it is the 0.5 s fade that ended the sound and not
  // the end of the clip.
  Advance(0.6);
  EXPECT_FALSE(sounds->IsPlayed("silent"));
}

/// Counts what the voice bundle is asked for; every path has a clip.
class CountingBundles : public core::IAssetBundleHolder {
 public:
  std::shared_ptr<engine::AudioClip> LoadAudioClip(const std::string& path) override {
    // Counts before the clip is made, so a play served from a cache leaves the number as it was.
    ++loads[path];
    return engine::AudioClip::Create(path, 1.0f);
  }
  std::shared_ptr<const kit::SpriteCollection> LoadSpriteAtlas(const std::string&) override { return nullptr; }
  void Log(const std::string&) override {}
  // Reading a path that was not asked for yields 0, because operator[] adds a zero entry.
  std::map<std::string, int> loads;
};

TEST_F(SoundManagerTest, SceneLoadsPreloadTheirRowsAndTrimTheOthers) {
  nlohmann::json table = nlohmann::json::array();
  // Rows with ClipAssetBundlePath get their clips from the bundle holder, where they can be
  // counted. `_scenes` lists the scenes that preload a row; "anyVoice" has none and is loaded when
  // first played.
  table.push_back({{"SoundId", "factoryVoice"}, {"ClipAssetBundlePath", "Voices/ru/factory"}, {"_scenes", {"Factory"}}});
  table.push_back({{"SoundId", "menuVoice"}, {"ClipAssetBundlePath", "Voices/ru/menu"}, {"_scenes", {"MainMenu"}}});
  table.push_back({{"SoundId", "anyVoice"}, {"ClipAssetBundlePath", "Voices/ru/any"}});
  WriteResource("Sounds/SoundsConfig.json", table);
  CountingBundles bundles;
  // Done by hand instead of through Start(), because the counting holder must be bound together
  // with the other services. The table is replaced before this point so that they read the new
  // rows.
  world->BuildProjectContainer([&](di::Container& c) {
    c.BindInstance<ui::ILocalizationController>(&localization);
    c.BindInstance<core::IAssetBundleHolder>(&bundles);
    c.Bind<core::LevelChanger>().AsSingle();
    ui::SoundInstaller::Install(c);
  });
  world->LoadScene("Logo");
  Step();
  sounds = &world->projectContainer().Resolve<ui::SoundManager>();

  LoadLevel(core::LevelId::Factory);
  EXPECT_EQ(bundles.loads["Voices/en/factory"], 1) << "preloaded at the end of the load";
  EXPECT_EQ(bundles.loads["Voices/en/menu"], 0);
  sounds->PlayVoice("factoryVoice", "", nullptr);
  sounds->PlayVoice("anyVoice", "", nullptr);
  EXPECT_EQ(bundles.loads["Voices/en/factory"], 1) << "played from the cache";
  EXPECT_EQ(bundles.loads["Voices/en/any"], 1);
  // Lets the 1 s clips finish before the next scene load.
  Advance(2);

  LoadLevel(core::LevelId::MainMenu);
  EXPECT_EQ(bundles.loads["Voices/en/menu"], 1);
  // Entering MainMenu trims the rows that do not list it, including "anyVoice", which lists no
  // scene. Playing each again therefore raises its count from 1 to 2.
  sounds->PlayVoice("factoryVoice", "", nullptr);
  sounds->PlayVoice("anyVoice", "", nullptr);
  EXPECT_EQ(bundles.loads["Voices/en/factory"], 2) << "dropped from the cache for another scene";
  EXPECT_EQ(bundles.loads["Voices/en/any"], 2);
}

TEST(SoundContentTest, EveryShippedRowHasAClipInEveryLanguage) {
  const char* shipped = std::getenv("CF_RESOURCES");
  // ASSERT ends the test here when the variable is unset, before the null pointer is made into a
  // path.
  ASSERT_NE(shipped, nullptr) << "CF_RESOURCES must point at the app resources";
  std::ifstream tableFile(std::filesystem::path(shipped) / "Sounds/SoundsConfig.json");
  std::ifstream clipsFile(std::filesystem::path(shipped) / "Audio/clips.json");
  const nlohmann::json table = nlohmann::json::parse(tableFile);
  const nlohmann::json clips = nlohmann::json::parse(clipsFile);
  std::set<std::string> keys;
  for (const auto& row : table) {
    const std::string key = row.at("SoundId");
    // insert() reports false in `second` when the key is already in the set.
    EXPECT_TRUE(keys.insert(key).second) << "duplicate key " << key;
    std::string path = row.at("ClipResourcesPath");
    std::vector<std::string> paths{path};
    // Swaps the language folder by position. For "Audio/Voices/ru/hello" the match is at 12: the
    // first 12 characters give "Audio/Voices", and the text from 16, after the four of "/ru/",
    // gives "hello", which makes "Audio/Voices/en/hello".
    if (auto at = path.find("/ru/"); at != std::string::npos)
      for (const char* code : {"en", "ar"}) paths.push_back(path.substr(0, at) + "/" + code + "/" + path.substr(at + 4));
    for (const auto& p : paths) EXPECT_TRUE(clips.contains(p)) << key << ": " << p;
  }
  // Keys that must stay in the table: renaming or dropping one of these rows fails here.
  for (const char* key : {"ui_click", "ui_popupShow", "ui_popupHide", "s_gamebuttonPressed", "s_gamebuttonAction",
                          "bg_music_1", "bg_music_2", "bg_music_3", "v_t_tapOnButtonPlay"})
    EXPECT_TRUE(keys.contains(key)) << key;
}

}  // namespace
