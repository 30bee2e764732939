/*
 * Prepares a world in which the sound services run on a table and clip manifest written by the
 * test. The calls have an order: SetUp points the resource roots at an empty folder, the test
 * writes its files there, and Start() binds the services, loads the first scene and fills `sounds`
 * and `voices`. After that the helpers look at the result from outside, through the pool's audio
 * sources and the mixer. A fake localization, shared by test and services, sets the language.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "audio/AudioMixer.h"
#include "audio/AudioSource.h"
#include "content/SoundContent.h"
#include "core/LevelChanger.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/Event.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "support/WorldFixture.h"
#include "ui/ILocalizationController.h"
#include "ui/SoundInstaller.h"
#include "ui/SoundManager.h"
#include "ui/SoundSavedSettings.h"
#include "ui/VoiceManager.h"

namespace sound_test {

namespace fs = std::filesystem;

/// Only the language code and its change event matter to the sound services.
class FakeLocalization : public ui::ILocalizationController {
 public:
  engine::Sink<const std::string&> OnLocalizationChange() override { return engine::Sink<const std::string&>(change_); }
  std::string DefaultLanguageCode() const override { return "en"; }
  std::string CurrentRawLanguageCode() const override { return code; }
  std::string CurrentLanguageCode() const override { return code; }
  bool IsArabic() const override { return code == "ar"; }
  std::string GetLanguageCode() const override { return code; }
  // The code is stored before the event is raised, so a listener that asks for the current
  // language finds the new one. The flag is ignored.
  void LocalizationChange(const std::string& languageCode, bool) override {
    code = languageCode;
    change_.Raise(code);
  }
  bool HasText(const std::string&) const override { return false; }
  std::string GetText(const std::string&) const override { return {}; }
  const engine::Template* GetGameObject(const std::string&) const override { return nullptr; }

  // Public so that a test can choose the language before Start() without raising the change event.
  std::string code = "en";

 private:
  engine::Event<const std::string&> change_;
};

/// A world with the sound services as the composition root binds them, over a sound table
/// and clip manifest of the test's own.
class SoundFixture : public testing_support::WorldFixture {
 protected:
  // The base SetUp must run first, since `dataDir` and `world` are used right after it. Replacing
  // the roots, not adding to them, keeps the shipped table out of the tests. The scenes are
  // registered with empty builders, just so that they can be loaded.
  void SetUp() override {
    WorldFixture::SetUp();
    overlay = dataDir / "resources";
    fs::create_directories(overlay);
    engine::Settings::Get().resourceRoots = {overlay};
    content::RegisterSoundContent();
    for (const char* scene : {"Logo", "MainMenu", "Factory"}) world->RegisterScene(scene, [](engine::SceneBuilder&) {});
  }

  void WriteResource(const std::string& relative, const nlohmann::json& json) {
    fs::path file = overlay / relative;
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // service opens it.
    std::ofstream(file) << json.dump(2);
  }
  /// Rows are {key, clip path, length}; the clip's manifest row is written too.
  struct Row {
    std::string key;
    std::string path;
    // A negative length keeps the clip out of the manifest while its table row is still written.
    float length;
    float volume = 1.0f;
    std::vector<std::string> scenes = {};
  };
  void WriteTable(const std::vector<Row>& rows, nlohmann::json extraClips = nlohmann::json::object()) {
    nlohmann::json table = nlohmann::json::array();
    // Starts from the extra clips; a row with the same path overwrites their length.
    nlohmann::json clips = std::move(extraClips);
    for (const Row& r : rows) {
      table.push_back({{"SoundId", r.key}, {"Volume", r.volume}, {"ClipResourcesPath", r.path}, {"_scenes", r.scenes}});
      if (!r.path.empty() && r.length >= 0) clips[r.path] = r.length;
    }
    WriteResource("Sounds/SoundsConfig.json", table);
    WriteResource("Audio/clips.json", clips);
  }

  void Start() {
    world->BuildProjectContainer([this](di::Container& c) {
      c.BindInstance<ui::ILocalizationController>(&localization);
      c.Bind<core::LevelChanger>().AsSingle();
      ui::SoundInstaller::Install(c);
    });
    // The services are resolved only after the first scene is loaded and stepped.
    world->LoadScene("Logo");
    Step();
    sounds = &world->projectContainer().Resolve<ui::SoundManager>();
    voices = &world->projectContainer().Resolve<ui::VoiceManager>();
  }

  void LoadLevel(core::LevelId level) {
    world->projectContainer().Resolve<core::LevelChanger>().StartLoadLevel(level, false);
    // The steps let the load run its course, so callers can check its results straight away.
    Step(3);
  }

  /// The players' source objects, under the pool's holder.
  std::vector<engine::AudioSource*> Sources() const {
    // Goes two levels down, from the manager to the holder to the players, and includes idle
    // players.
    std::vector<engine::AudioSource*> out;
    for (engine::Transform* holder : sounds->transform().children())
      for (engine::Transform* t : holder->children())
        if (auto* s = t->gameObject().GetComponent<engine::AudioSource>()) out.push_back(s);
    return out;
  }
  /// The source now playing the clip, or null.
  engine::AudioSource* Playing(const std::string& clipPath) const {
    // When several sources play the same clip, the first in child order is returned.
    for (engine::AudioSource* s : Sources())
      if (s->isPlaying() && s->clip() && s->clip()->path() == clipPath) return s;
    return nullptr;
  }
  float MixerDb(const char* parameter) const {
    // Matches neither 0 nor -80, so a parameter that GetFloat leaves unwritten fails the
    // comparison.
    float db = 123;
    sounds->MasterMixer()->GetFloat(parameter, db);
    return db;
  }

  fs::path overlay;
  FakeLocalization localization;
  // Null until Start(), and set again by each further Start().
  ui::SoundManager* sounds = nullptr;
  ui::VoiceManager* voices = nullptr;
};

}  // namespace sound_test
