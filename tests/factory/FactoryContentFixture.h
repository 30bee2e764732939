#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "core/CakeCount.h"
#include "core/ContentServiceInstaller.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/Prefs.h"
#include "factory/ColorsConfigHolder.h"
#include "factory/DecorsConfigHolder.h"
#include "factory/FormsConfigHolder.h"
#include "factory/PatternsConfigHolder.h"
#include "factory/StrewsConfigHolder.h"
#include "support/WorldFixture.h"

namespace factory_tests {

/// A world whose container holds the content switch of one build type and the five content
/// holders, read from the shipped resources unless a test lays files over them.
class FactoryContentFixture : public testing_support::WorldFixture {
 protected:
  /// Files (resource path with extension -> text) that take the place of shipped ones.
  void Overlay(const std::map<std::string, std::string>& files) {
    auto root = dataDir / "overlay";
    for (const auto& [path, text] : files) {
      std::filesystem::create_directories((root / path).parent_path());
      std::ofstream(root / path) << text;
    }
    const char* shipped = std::getenv("CF_RESOURCES");
    engine::Settings::Get().resourceRoots = {root};
    if (shipped) engine::Settings::Get().resourceRoots.emplace_back(shipped);
  }

  /// A container with the switch and the holders; holders are read when first resolved.
  di::Container& Content(core::BuildType type = core::BuildType::Freemium) {
    container_ = std::make_unique<di::Container>();
    core::ContentServiceInstaller::InstallBindings(*container_, type);
    container_->Bind<factory::ColorsConfigHolder>().FromResource(factory::ColorsConfigHolder::ResourcePath);
    container_->Bind<factory::FormsConfigHolder>().FromResource(factory::FormsConfigHolder::ResourcePath);
    container_->Bind<factory::StrewsConfigHolder>().FromResource(factory::StrewsConfigHolder::ResourcePath);
    container_->Bind<factory::DecorsConfigHolder>().FromResource(factory::DecorsConfigHolder::ResourcePath);
    container_->Bind<factory::PatternsConfigHolder>().FromResource(factory::PatternsConfigHolder::ResourcePath);
    return *container_;
  }

  static void SetCakeCount(int count) { engine::PlayerPrefs::SetInt(core::CakeCount::PrefsKey, count); }

  void TearDown() override {
    container_.reset();
    WorldFixture::TearDown();
  }

 private:
  std::unique_ptr<di::Container> container_;
};

/// A colours holder asset with the given rows (JSON objects).
inline std::string ColorsHolder(const std::string& rows) { return R"({"_colorsConfigs":[)" + rows + "]}"; }
inline std::string ColorRow(const char* id, int step, const char* type = "Free") {
  return std::string(R"({"_colorId":")") + id + R"(","_name":")" + id + R"(","_contentType":")" + type +
         R"(","_openOnCycle":)" + std::to_string(step) + "}";
}

}  // namespace factory_tests
