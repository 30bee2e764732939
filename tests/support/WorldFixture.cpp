/*
 * Surrounds each test with its own world and data folder. SetUp clears the process-wide log and
 * SDK state before MakeWorld creates the world and sets its data path and clock. Restart uses
 * MakeWorld too, so files survive it while the clock goes back to the start time.
 */
#include "support/WorldFixture.h"

#include <unistd.h>

#include <random>

#include "engine/Application.h"
#include "engine/Log.h"
#include "sdk/Callbacks.h"

namespace testing_support {

engine::Time::Clock::time_point WorldFixture::StartTime() {
  using namespace std::chrono;
  return sys_days{year{2026} / March / 1} + hours{10};
}

void WorldFixture::SetUp() {
  std::random_device rd;
  // The process id and a random number keep tests running in parallel out of each other's folders.
  dataDir = std::filesystem::temp_directory_path() /
            ("cf-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
  std::filesystem::create_directories(dataDir);
  engine::Log::Clear();
  sdk::ResetAll();  // the SDK stand-ins are process-wide: every test starts them clean
  MakeWorld();
}

void WorldFixture::MakeWorld() {
  world = std::make_unique<engine::World>(engine::WorldOptions{kSeed, 1.0 / 60.0});
  engine::Settings::Get().persistentDataPath = dataDir;
  engine::Time::SetUtcNow(StartTime());
}

void WorldFixture::Restart() {
  // Destroys the old world first; assigning directly would build the new one while the old still
  // lived.
  world.reset();
  MakeWorld();
}

void WorldFixture::TearDown() {
  world.reset();
  sdk::ResetAll();
  // With an error code, a failed cleanup does not throw.
  std::error_code ec;
  std::filesystem::remove_all(dataDir, ec);
}

}  // namespace testing_support
