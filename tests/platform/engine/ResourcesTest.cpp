/*
 * Checks how Resources turns a name, with or without its extension, into a file under an ordered
 * list of root folders. SetUp lays out two roots, overlay before base, and one file outside both,
 * then points resourceRoots at the two. The tests load text, bytes, JSON or a typed asset by name.
 * A failed load gives an empty optional and an error line, so the log is cleared between loads
 * whose messages must be told apart.
 */
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace fs = std::filesystem;
using engine::Resources;

namespace {

struct PopupConfig {
  std::string name;
  int delay = 0;
};
// nlohmann::json finds this function through PopupConfig's namespace. at() throws on a missing
// key, and LoadAsset turns that into an empty result and a logged error, as happens with
// "Override", which has no "name".
void from_json(const nlohmann::json& j, PopupConfig& c) {
  j.at("name").get_to(c.name);
  j.at("delay").get_to(c.delay);
}

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/cf-res-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    overlay_ = dir_ / "overlay";
    base_ = dir_ / "base";
    Put(base_, "Configs/PopupsConfig.json", R"({"name": "rate", "delay": 3})");
    Put(base_, "Texts/credits.txt", "made by the team");
    Put(base_, "Data/plain", "no extension");
    // The length is given because the data holds a zero byte: four letters and the bytes 0, 1 and
    // 2 make 7.
    Put(base_, "Sounds/click.wav", std::string("RIFF\0\x01\x02", 7));
    Put(base_, "Both/thing.json", "{}");
    Put(base_, "Both/thing.txt", "text");
    Put(base_, "Broken.json", "{\"name\": ");
    Put(base_, "Override.json", R"({"from": "base"})");
    Put(overlay_, "Override.json", R"({"from": "overlay"})");
    Put(dir_, "secret.txt", "outside the roots");
    engine::Settings::Reset();
    engine::Settings::Get().resourceRoots = {overlay_, base_};
    engine::Log::Clear();
  }
  void TearDown() override {
    engine::Settings::Reset();
    fs::remove_all(dir_);
  }

  static void Put(const fs::path& root, const std::string& rel, const std::string& bytes) {
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel, std::ios::binary) << bytes;
  }
  static bool LoggedError(const std::string& text) {
    for (const auto& line : engine::Log::Lines())
      if (line.level == engine::LogLevel::Error && line.text.find(text) != std::string::npos) return true;
    return false;
  }

  fs::path dir_, overlay_, base_;
};

TEST_F(ResourcesTest, TextIsFoundWithoutItsExtension) {
  struct Case {
    const char* path;
    const char* text;
  };
  for (const Case& c : {Case{"Configs/PopupsConfig", R"({"name": "rate", "delay": 3})"},
                        Case{"Texts/credits", "made by the team"},
                        Case{"Data/plain", "no extension"},
                        Case{"Texts/credits.txt", "made by the team"},
                        Case{"./Configs//PopupsConfig", R"({"name": "rate", "delay": 3})"}}) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(Resources::LoadText(c.path), std::optional<std::string>(c.text));
  }
  EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST_F(ResourcesTest, BytesAreFoundByAnyExtensionAndReadExactly) {
  EXPECT_EQ(Resources::LoadBytes("Sounds/click"), (std::vector<uint8_t>{'R', 'I', 'F', 'F', 0, 1, 2}));
  // Not a text resource.
  EXPECT_FALSE(Resources::LoadText("Sounds/click"));
}

TEST_F(ResourcesTest, EarlierRootWinsOverLaterOnes) {
  EXPECT_EQ(Resources::LoadJson("Override")->at("from"), "overlay");
  // The roots are taken from the settings at the time of the load, so the change applies at once
  // and the overlay's answer must not be remembered.
  engine::Settings::Get().resourceRoots = {base_};
  EXPECT_EQ(Resources::LoadJson("Override")->at("from"), "base");
}

TEST_F(ResourcesTest, MissingAndAmbiguousResourcesGiveNothingAndSaySo) {
  EXPECT_FALSE(Resources::LoadText("Configs/Nope"));
  EXPECT_TRUE(LoggedError("Configs/Nope"));
  EXPECT_FALSE(Resources::LoadText("Configs"));  // a folder is not a resource

  engine::Log::Clear();
  // Two files answer the name in one root: neither is picked, and a later root is not consulted.
  Put(dir_ / "later", "Both/thing.json", "{}");
  // This root holds only thing.json and could give a clear answer, so the empty results show that
  // the search stopped at the ambiguous root.
  engine::Settings::Get().resourceRoots.push_back(dir_ / "later");
  EXPECT_FALSE(Resources::LoadText("Both/thing"));
  EXPECT_FALSE(Resources::LoadBytes("Both/thing"));
  EXPECT_TRUE(LoggedError("ambiguous"));
}

TEST_F(ResourcesTest, PathsOutsideTheRootsAreRefused) {
  // These paths, the empty one aside, lead to the real secret.txt: from base, Configs/../../secret
  // ends at dir_/secret, which lacks only the extension. A load that merely joined root and path
  // could find it, so the refusal has to come from the path check.
  std::string absolute = (dir_ / "secret").string();
  for (const std::string& path : {std::string("../secret"), std::string("Configs/../../secret"), absolute,
                                  std::string("../secret.txt"), std::string("")}) {
    SCOPED_TRACE(path);
    engine::Log::Clear();
    EXPECT_FALSE(Resources::LoadText(path));
    EXPECT_FALSE(Resources::LoadBytes(path));
    EXPECT_TRUE(LoggedError("not inside the resources"));
  }
}

TEST_F(ResourcesTest, JsonAssetsReadIntoTypes) {
  std::optional<PopupConfig> config = Resources::LoadAsset<PopupConfig>("Configs/PopupsConfig");
  ASSERT_TRUE(config);
  EXPECT_EQ(config->name, "rate");
  EXPECT_EQ(config->delay, 3);

  EXPECT_FALSE(Resources::LoadJson("Broken"));
  EXPECT_TRUE(LoggedError("Broken"));

  engine::Log::Clear();
  EXPECT_FALSE(Resources::LoadAsset<PopupConfig>("Override"));  // has no "name"
  EXPECT_TRUE(LoggedError("Override"));
  EXPECT_FALSE(Resources::LoadAsset<PopupConfig>("Texts/credits"));  // not JSON at all
}

TEST_F(ResourcesTest, EnvironmentGivesTheRootWhenTheSettingsDoNot) {
  const char* old = std::getenv("CF_RESOURCES");
  // Copied before setenv, which may invalidate the pointer getenv returned. The old value is put
  // back at the end because the environment is shared by the whole test process.
  std::string saved = old ? old : "";
  engine::Settings::Get().resourceRoots.clear();
  setenv("CF_RESOURCES", base_.c_str(), 1);
  EXPECT_EQ(Resources::Roots(), std::vector<fs::path>{base_});
  EXPECT_EQ(Resources::LoadJson("Override")->at("from"), "base");
  if (old) setenv("CF_RESOURCES", saved.c_str(), 1);
  else unsetenv("CF_RESOURCES");
}

}  // namespace
