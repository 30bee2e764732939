/*
 * Exercises the queue of spoken voices: what plays at once, waits, is refused or is cut off, and
 * when a caller is told that its voice is over. Tests call Start first, push voices with Note
 * callbacks, then move time or stop sounds. A log entry holds the callback's name plus the voices
 * playing at that moment, so comparing the log checks both the order of callbacks and whether the
 * next voice had already started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoundTestFixture.h"

namespace {

using sound_test::SoundFixture;
using ui::SoundGroup;
using ui::SoundKeyType;

class VoiceManagerTest : public SoundFixture {
 protected:
  void SetUp() override {
    SoundFixture::SetUp();
    // The key nowhere has a row but no clip, and unknown, used below, has no row at all. Only b
    // has a ru clip, which the language test relies on.
    WriteTable({{"a", "Audio/Voices/ru/a", 2.0f},
                {"b", "Audio/Voices/ru/b", 2.0f},
                {"c", "Audio/Voices/ru/c", 2.0f},
                {"popup", "Audio/Voices/ru/popup", 2.0f},
                {"wrong", "Audio/Voices/ru/wrong", 1.0f},
                {"nowhere", "Audio/Voices/ru/nowhere", -1.0f}},
               {{"Audio/Voices/en/a", 2.0},
                {"Audio/Voices/en/b", 2.0},
                {"Audio/Voices/en/c", 2.0},
                {"Audio/Voices/en/popup", 2.0},
                {"Audio/Voices/en/wrong", 1.0},
                {"Audio/Voices/ru/b", 2.0}});
  }

  /// A callback that records its name, and which voices were playing when it ran.
  ui::VoiceManager::Callback Note(const std::string& name) {
    // The name is copied because the callback can run long after Note has returned. Keys are
    // checked in a fixed order, which gives a stable entry such as a:b when a ends while b plays.
    return [this, name] {
      std::string heard;
      for (const char* k : {"a", "b", "c", "popup", "wrong"})
        if (sounds->IsPlayed(k)) heard += k;
      log.push_back(name + (heard.empty() ? "" : ":" + heard));
    };
  }
  // Looks under the current language, so the same key means another clip after a change.
  bool Heard(const std::string& key) const { return Playing("Audio/Voices/" + localization.code + "/" + key) != nullptr; }

  std::vector<std::string> log;
};

TEST_F(VoiceManagerTest, EqualPriorityWaitsAndARepeatOfTheCurrentKeyIsDropped) {
  Start();
  voices->PlayTutorialVoice("a", "", Note("a"));
  voices->PlayTutorialVoice("b", "", Note("b"));
  voices->PlayTutorialVoice("a", "", Note("a again"));
  EXPECT_TRUE(Heard("a"));
  EXPECT_FALSE(Heard("b"));

  // The clip of a lasts 2.0 s, so 2.1 s passes its end. The dropped repeat never logs its name, in
  // this step or the next.
  Advance(2.1);
  EXPECT_EQ(log, (std::vector<std::string>{"a:b"})) << "b has started when a's caller hears of the end";
  EXPECT_TRUE(Heard("b"));
  Advance(2.1);
  EXPECT_EQ(log, (std::vector<std::string>{"a:b", "b"}));
  EXPECT_FALSE(voices->IsBusy());
}

TEST_F(VoiceManagerTest, HigherPriorityCutsInAfterEveryEarlierCallback) {
  Start();
  voices->PlayTutorialVoice("a", "", Note("a"));
  voices->PlayTutorialVoice("b", "", Note("b"));
  voices->PlayTutorialVoice("c", "", Note("c"));
  // The entries a, b and c are logged bare: no voice, popup included, was playing while their
  // callbacks ran.
  voices->PlayPopupVoice("popup", "", Note("popup"));
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"})) << "no queued voice starts in between";
  EXPECT_TRUE(Heard("popup"));
  Advance(5);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "popup"}));
  EXPECT_FALSE(Heard("b"));
}

TEST_F(VoiceManagerTest, LowerPriorityIsRefusedAtOnce) {
  Start();
  voices->PlayPopupVoice("popup", "", Note("popup"));
  // The callback runs inside this call while popup is still playing, hence wrong:popup.
  voices->PlayRightWrongVoice("wrong", "", Note("wrong"));
  EXPECT_EQ(log, (std::vector<std::string>{"wrong:popup"}));
  EXPECT_TRUE(Heard("popup"));
  EXPECT_FALSE(Heard("wrong"));
  EXPECT_EQ(voices->QueuedCount(), 0u);
}

TEST_F(VoiceManagerTest, StoppingTheVoiceAndQueue) {
  Start();
  voices->PlayTutorialVoice("a", "", Note("a"));
  voices->PlayTutorialVoice("b", "", Note("b"));
  voices->PlayTutorialVoice("c", "", Note("c"));
  // With false, a's callback runs but b and c leave the queue without theirs.
  voices->StopCurrentVoiceAndQueue(false);
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  EXPECT_FALSE(voices->IsBusy());
  EXPECT_FALSE(sounds->IsPlayedGroup(SoundGroup::Voice));

  voices->PlayTutorialVoice("a", "", Note("a2"));
  voices->PlayTutorialVoice("b", "", Note("b2"));
  // Here a2 is logged bare, unlike the a:b of a natural end: after a stop the callback comes
  // before b starts.
  voices->StopCurrentVoice();
  EXPECT_EQ(log.back(), "a2");
  EXPECT_TRUE(Heard("b"));
}

TEST_F(VoiceManagerTest, ASceneLoadEndsTheVoiceAndTheNextPlaysInTheNewScene) {
  Start();
  voices->PlayTutorialVoice("a", "", Note("a"));
  voices->PlayTutorialVoice("b", "", Note("b"));
  Advance(0.5);
  LoadLevel(core::LevelId::Factory);
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  EXPECT_TRUE(Heard("b"));
  Advance(2.1);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(VoiceManagerTest, AVoiceThatNeverStartsDoesNotHoldTheQueue) {
  Start();
  voices->PlayTutorialVoice("unknown", "", Note("unknown"));
  EXPECT_EQ(log, (std::vector<std::string>{"unknown"}));
  EXPECT_FALSE(voices->IsBusy());

  voices->PlayTutorialVoice("a", "", Note("a"));
  voices->PlayTutorialVoice("nowhere", "", Note("nowhere"));
  voices->PlayTutorialVoice("b", "", Note("b"));
  Advance(2.1);
  // The clipless voice is over as soon as it is taken from the queue, and b plays.
  EXPECT_EQ(log, (std::vector<std::string>{"unknown", "nowhere", "a:b"}));
  EXPECT_TRUE(Heard("b"));
}

TEST_F(VoiceManagerTest, AVoiceStoppedOutsideTheQueueLetsTheNextOneStart) {
  struct Case {
    const char* name;
    std::function<void()> stop;
  };
  const std::vector<Case> cases = {
      {"stop by key", [this] { sounds->StopSound(SoundKeyType::key, "a", 0); }},
      {"fade by key", [this] { sounds->StopSound(SoundKeyType::key, "a", 0.5f); }},
      {"stop group", [this] { sounds->StopSoundGroup(SoundGroup::Voice); }},
      {"stop all", [this] { sounds->StopAll(); }},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    voices->PlayTutorialVoice("a", "", Note("a"));
    voices->PlayTutorialVoice("b", "", Note("b"));
    c.stop();
    // This outlasts the 0.5 s fade yet is shorter than b's 2.0 s, so b must still be playing
    // whichever way a was stopped.
    Advance(0.6);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(Heard("b"));
    Advance(2.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(voices->IsBusy());
  }
}

TEST_F(VoiceManagerTest, ALanguageChangeStopsTheVoiceAndTheNextSpeaksTheNewLanguage) {
  Start();
  voices->PlayTutorialVoice("a", "", Note("a"));
  voices->PlayTutorialVoice("b", "", Note("b"));
  sounds->GetClip("b");  // cached in English before the change
  // Heard looks under the ru path from here on, so the cached English clip of b would not satisfy
  // it.
  localization.LocalizationChange("ru", true);
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  EXPECT_TRUE(Heard("b"));
  Advance(2.1);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(voices->IsBusy());
}

}  // namespace
