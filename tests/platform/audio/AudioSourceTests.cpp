/*
 * Drives audio sources through a world stepped by hand and checks what they play, for how long and
 * how loudly. The fixture points the resources at a folder of test clips and fixes the frame
 * length, so a play position is simply frames times 0.1 s, scaled by pitch and time scale. Tests
 * start a play, step the world, then read the source itself, the AudioLog record of plays started,
 * or the lines traced to the engine log. Listener volume and clips added by hand last only as long
 * as their world, so no test has to undo them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "audio/AudioClip.h"
#include "audio/AudioMixer.h"
#include "audio/AudioSource.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Beside this file in the source tree, found through the resources folder the suite is given
// (a compiler cache may make __FILE__ relative).
std::filesystem::path Here() {
  // The variable names the resources folder itself, and its parent is taken as the project root:
  // /x/resources leads to /x/tests/platform/audio. A trailing slash would break this, because
  // parent_path would then only strip the slash. The fallback has an empty parent, so the result
  // is relative to the working directory.
  const char* resources = std::getenv("CF_RESOURCES");
  return std::filesystem::path(resources ? resources : "resources").parent_path() / "tests/platform/audio";
}

// Frames of 0.1 s keep clip lengths a whole number of frames.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings::Reset();
    // The world is a member and so already exists when SetUp runs; the root has to be in place
    // before the first clip is loaded, not before the world is made.
    Settings::Get().resourceRoots = {Here() / "fixtures"};
    Log::Clear();
    world_.SetFrameSeconds(0.1);
  }
  // This runs while the world is still alive, since members are destroyed after TearDown.
  void TearDown() override { Settings::Reset(); }

  // Returns a source that has its clip but is not playing yet, so a test can set pitch, loop or
  // volume before Play. The default clip, Sounds/one, lasts 1 s, which is ten frames.
  AudioSource* MakeSource(const std::string& name, const char* clipPath = "Sounds/one", Transform* parent = nullptr) {
    auto* go = GameObject::Create(name, parent);
    auto* s = go->AddComponent<AudioSource>();
    s->SetClip(AudioClip::Load(clipPath));
    return s;
  }

  World world_;
};

TEST_F(AudioTest, ClipsComeFromTheManifest) {
  auto hello = AudioClip::Load("Sounds/Voices/en/hello");
  ASSERT_TRUE(hello);
  EXPECT_EQ(hello->name(), "hello");
  EXPECT_EQ(hello->path(), "Sounds/Voices/en/hello");
  EXPECT_FLOAT_EQ(hello->length(), 2.5f);
  EXPECT_EQ(AudioClip::Load("Sounds/Voices/en/hello"), hello) << "one handle per path in a world";

  // Rows that are not a length are skipped, with a line each.
  EXPECT_TRUE(Log::Contains("log", "Sounds/bad"));
  EXPECT_TRUE(Log::Contains("log", "Sounds/negative"));
  for (const char* missing : {"Sounds/bad", "Sounds/negative", "Sounds/none"}) {
    // Cleared for each path, so the match below comes from this load and not from the lines about
    // bad rows checked above.
    Log::Clear();
    EXPECT_FALSE(AudioClip::Load(missing)) << missing;
    EXPECT_TRUE(Log::Contains("log", missing)) << missing;
  }

  // A clip can also be added by hand with a length in seconds, without a row in the manifest file.
  ClipManifest::Set("Sounds/made", 0.4f);
  ASSERT_TRUE(AudioClip::Load("Sounds/made"));
  EXPECT_FLOAT_EQ(AudioClip::Load("Sounds/made")->length(), 0.4f);
}

TEST_F(AudioTest, NoManifestMeansNoClips) {
  // The root changes before the reload, so the reload looks in a folder that has no manifest.
  Settings::Get().resourceRoots = {Here() / "no-such-root"};
  ClipManifest::Reload();
  EXPECT_FALSE(AudioClip::Load("Sounds/one"));
}

TEST_F(AudioTest, PlayEndsByItselfAtTheClipLengthOverPitch) {
  struct Case {
    float pitch;
    float timeScale;
    int framesPlaying;  // frames after which it still plays; the next one ends it
  };
  // Each frame moves the play on by 0.1 * pitch * timeScale seconds of the clip. At pitch 2 that
  // is 0.2 s, so four frames reach 0.8 and the fifth ends the 1 s clip; at half pitch or half time
  // scale it is 0.05 s, so the twentieth frame ends it.
  for (Case c : {Case{1, 1, 9}, Case{2, 1, 4}, Case{0.5f, 1, 19}, Case{1, 0.5f, 19}}) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " timeScale " << c.timeScale);
    Time::SetTimeScale(c.timeScale);
    AudioSource* s = MakeSource("player");
    s->pitch = c.pitch;
    s->Play();
    world_.StepFrames(c.framesPlaying);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.1 * c.framesPlaying * c.pitch * c.timeScale, 1e-4);
    world_.Step();
    EXPECT_FALSE(s->isPlaying());
    // A finished play goes back to position zero instead of resting at the clip's length.
    EXPECT_EQ(s->time(), 0);
    Destroy(s->gameObject());
  }
  EXPECT_TRUE(Log::Contains("sound", "end Sounds/one obj=player"));
}

TEST_F(AudioTest, GameTimeStoppedHoldsThePlay) {
  AudioSource* s = MakeSource("player");
  s->Play();
  // Stopped after Play, so the source is already running. Fifty frames would otherwise be 5 s,
  // five times the clip.
  Time::SetTimeScale(0);
  world_.StepFrames(50);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->time(), 0);
}

TEST_F(AudioTest, LoopWrapsAndPlaysOn) {
  AudioSource* s = MakeSource("music");
  s->loop = true;
  s->Play();
  // 2.5 s of a 1 s clip: two full passes and half of the third, hence position 0.5.
  world_.StepFrames(25);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.5, 1e-4);
  // Turning the loop off lets it end at the next pass of the end.
  s->loop = false;
  // From 0.5 four frames reach 0.9; the fifth reaches the end, which no longer wraps.
  world_.StepFrames(4);
  EXPECT_TRUE(s->isPlaying());
  world_.Step();
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, PauseHoldsAndPlayRestarts) {
  AudioSource* s = MakeSource("player");
  s->Play();
  world_.StepFrames(4);
  s->Pause();
  // Three seconds pass without moving the position from 0.4. After UnPause, five frames bring it
  // to 0.9 and the sixth ends it, so the pause costs no clip time.
  world_.StepFrames(30);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(s->isPaused());
  EXPECT_NEAR(s->time(), 0.4, 1e-4);
  s->UnPause();
  world_.StepFrames(5);
  EXPECT_TRUE(s->isPlaying());
  world_.Step();
  EXPECT_FALSE(s->isPlaying());

  s->Play();
  world_.StepFrames(5);
  s->Play();  // again from the start
  // Fourteen frames after the first of these two plays, which would have ended at ten: still
  // playing proves that the second Play went back to zero.
  world_.StepFrames(9);
  EXPECT_TRUE(s->isPlaying());
  // The three calls of Play count, the restart included; UnPause continues an old play and adds no
  // record.
  EXPECT_EQ(AudioLog::Count("Sounds/one"), 3u);
}

TEST_F(AudioTest, OneShotsPlayOverTheClipAndStopWithIt) {
  AudioSource* s = MakeSource("sfx", "Sounds/Voices/en/hello");
  s->SetVolume(0.5f);
  s->PlayOneShot(AudioClip::Load("Sounds/one"), 0.5f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->time(), 0) << "a one-shot does not move the clip's position";
  // Ten frames use up the one-shot's 1 s. The source's own longer clip was never started, so
  // nothing is left playing.
  world_.StepFrames(10);
  EXPECT_FALSE(s->isPlaying());

  s->Play();
  s->PlayOneShot(AudioClip::Load("Sounds/one"));
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  world_.Step();
  EXPECT_FALSE(s->isPlaying());

  ASSERT_EQ(AudioLog::Plays().size(), 3u);
  const AudioPlay& first = AudioLog::Plays()[0];
  EXPECT_TRUE(first.oneShot);
  // The source's volume times the one-shot's own scale: 0.5 * 0.5.
  EXPECT_FLOAT_EQ(first.volume, 0.25f);
}

TEST_F(AudioTest, DeactivatingOrDestroyingStopsEveryPlay) {
  AudioSource* a = MakeSource("a");
  a->Play();
  a->PlayOneShot(AudioClip::Load("Sounds/one"));
  // Stops both the clip and the one-shot at once, without waiting for a frame.
  a->gameObject().SetActive(false);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_TRUE(Log::Contains("sound", "stop Sounds/one obj=a"));

  Log::Clear();
  a->Play();
  EXPECT_FALSE(a->isPlaying()) << "an inactive source does not play";
  EXPECT_TRUE(Log::Contains("log", "disabled audio source"));
  // Only the two plays from before the deactivation are on record: the refused one adds none, and
  // Log::Clear does not touch AudioLog.
  EXPECT_EQ(AudioLog::Plays().size(), 2u);

  // Reactivating plays again only when it should play on awake.
  a->playOnAwake = false;
  a->gameObject().SetActive(true);
  EXPECT_FALSE(a->isPlaying());
  // Play on awake acts at the moment of activation, so the object must go inactive again before
  // the flag can show its effect.
  a->gameObject().SetActive(false);
  a->playOnAwake = true;
  a->gameObject().SetActive(true);
  EXPECT_TRUE(a->isPlaying());

  auto* parent = GameObject::Create("parent");
  AudioSource* b = MakeSource("b", "Sounds/one", &parent->transform());
  b->loop = true;
  b->Play();
  // The child goes with its parent, so b must not be used after this; its stop is read from the
  // log instead.
  Destroy(parent);
  world_.Step();
  EXPECT_TRUE(Log::Contains("sound", "stop Sounds/one obj=b"));
  world_.StepFrames(30);  // nothing left to advance
}

TEST_F(AudioTest, ChangingTheClipStopsItsPlay) {
  AudioSource* s = MakeSource("s");
  s->Play();
  s->SetClip(AudioClip::Load("Sounds/Voices/en/hello"));
  EXPECT_FALSE(s->isPlaying());
  // A null clip is accepted here; it is the later Play that does nothing and logs a line.
  s->SetClip(nullptr);
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(Log::Contains("log", "no clip"));
}

TEST_F(AudioTest, ZeroLengthClipEndsInTheNextFrame) {
  AudioSource* s = MakeSource("s", "Sounds/silent");
  s->Play();
  // Even a clip of no length counts as playing until the next step, because the end is found when
  // the world advances.
  EXPECT_TRUE(s->isPlaying());
  world_.Step();
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, EveryPlayIsRecordedAndTraced) {
  // A mixer has to be registered under its path before Load can find it.
  AudioMixer::Register("Test/Mixer", AudioMixer::Layout::Standard());
  auto mixer = AudioMixer::Load("Test/Mixer");
  AudioSource* s = MakeSource("voice player", "Sounds/Voices/en/hello");
  s->outputAudioMixerGroup = mixer->FindGroup("Voice");
  s->SetVolume(0.8f);
  s->loop = true;
  // Moves the clock to 0.3 s first, so the recorded time is shown to be the world's time at the
  // start of the play and not a zero.
  world_.StepFrames(3);
  s->Play();

  ASSERT_EQ(AudioLog::Plays().size(), 1u);
  const AudioPlay& p = AudioLog::Plays()[0];
  EXPECT_NEAR(p.time, 0.3, 1e-4);
  EXPECT_EQ(p.clip, "Sounds/Voices/en/hello");
  EXPECT_EQ(p.source, "voice player");
  EXPECT_FLOAT_EQ(p.volume, 0.8f);
  EXPECT_EQ(p.group, "Voice");
  EXPECT_FALSE(p.oneShot);
  EXPECT_TRUE(p.loop);
  EXPECT_TRUE(Log::Contains("sound", "play Sounds/Voices/en/hello group=Voice vol=0.80 obj=voice player loop"));

  s->Stop();
  EXPECT_TRUE(Log::Contains("sound", "stop Sounds/Voices/en/hello obj=voice player"));
  AudioLog::Clear();
  EXPECT_TRUE(AudioLog::Plays().empty());
}

TEST_F(AudioTest, MixerParametersInDecibelsDriveGroupVolume) {
  AudioMixer::Register("Test/Master", AudioMixer::Layout::Standard());
  auto mixer = AudioMixer::Load("Test/Master");
  ASSERT_TRUE(mixer);
  EXPECT_EQ(AudioMixer::Load("Test/Master"), mixer);
  for (const char* g : {"Sfx", "Music", "Voice"}) EXPECT_TRUE(mixer->FindGroup(g)) << g;
  EXPECT_FALSE(mixer->FindGroup("Master"));

  AudioSource* s = MakeSource("music");
  s->outputAudioMixerGroup = mixer->FindGroup("Music");
  s->SetVolume(0.5f);
  EXPECT_FLOAT_EQ(s->effectiveVolume(), 0.5f);

  struct Case {
    float set, read, gain;
  };
  // The value is held to -80..20 dB and the gain is 10^(dB/20): -6.0206 gives 0.5, and 40 is cut
  // to 20, which gives 10. At -80 the formula gives 0.0001, which the tolerance below cannot tell
  // from silence. A gain above 1 is kept, so the last case reaches 5.
  for (Case c : {Case{-80, -80, 0}, Case{-200, -80, 0}, Case{-6.0206f, -6.0206f, 0.5f}, Case{0, 0, 1}, Case{40, 20, 10}}) {
    SCOPED_TRACE(c.set);
    ASSERT_TRUE(mixer->SetFloat("MusicVolume", c.set));
    float db = 1;
    ASSERT_TRUE(mixer->GetFloat("MusicVolume", db));
    EXPECT_FLOAT_EQ(db, c.read);
    EXPECT_NEAR(s->effectiveVolume(), 0.5f * c.gain, 1e-4);
  }
  mixer->ClearFloat("MusicVolume");
  // Starts at 1 so that the 0 below must have been written by GetFloat: a cleared parameter reads
  // as 0 dB.
  float db = 1;
  mixer->GetFloat("MusicVolume", db);
  EXPECT_EQ(db, 0);

  // Another group's parameter leaves this one alone.
  mixer->SetFloat("SfxVolume", -80);
  EXPECT_FLOAT_EQ(s->effectiveVolume(), 0.5f);

  EXPECT_FALSE(mixer->SetFloat("Nope", 0));
  EXPECT_TRUE(Log::Contains("log", "Nope"));
  EXPECT_FALSE(mixer->GetFloat("Nope", db));

  AudioListener::SetVolume(0);
  EXPECT_EQ(s->effectiveVolume(), 0);
  // Also brings the listener back from zero, cut to 1, so the silence after muting is due to mute
  // alone.
  AudioListener::SetVolume(1.5f);
  EXPECT_EQ(AudioListener::volume(), 1.0f);
  s->mute = true;
  EXPECT_EQ(s->effectiveVolume(), 0);
}

TEST_F(AudioTest, UnregisteredMixerIsMissing) {
  EXPECT_FALSE(AudioMixer::Load("Test/Unknown"));
  EXPECT_TRUE(Log::Contains("log", "Test/Unknown"));
}

// A plain TEST, since the fixture would already hold a world of its own. The inner scope ends the
// first world before the second begins.
TEST(AudioWorld, EachWorldStartsAfresh) {
  {
    World w;
    AudioListener::SetVolume(0);
    ClipManifest::Set("Sounds/x", 1);
  }
  World w;
  EXPECT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_FALSE(ClipManifest::Find("Sounds/x"));
  EXPECT_TRUE(AudioLog::Plays().empty());
}

}  // namespace
