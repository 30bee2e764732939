#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/World.h"

namespace testing_support {

/// Gives each test a fresh world: fixed seed, a manual clock set to a fixed date,
/// and an empty data folder of its own.
class WorldFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Runs frames until this much time has passed.
  void Advance(double seconds) { world->Advance(seconds); }
  void Step(int frames = 1) { world->StepFrames(frames); }
  /// Drops the world and makes a new one on the same data folder (a restart of the app).
  void Restart();

  std::unique_ptr<engine::World> world;
  std::filesystem::path dataDir;
  static constexpr uint32_t kSeed = 12345;
  /// 2026-03-01 10:00:00 UTC, where the manual clock starts.
  static engine::Time::Clock::time_point StartTime();

 private:
  void MakeWorld();
};

}  // namespace testing_support
