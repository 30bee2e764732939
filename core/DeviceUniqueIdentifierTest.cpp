#include "core/DeviceUniqueIdentifierTest.h"

#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

namespace core {

DeviceUniqueIdentifierTest::DeviceUniqueIdentifierTest() {
  if (!engine::PlayerPrefs::HasKey(PrefsName))
    engine::PlayerPrefs::SetString(PrefsName, engine::SystemInfo::deviceUniqueIdentifier());
  // Straight to the engine log, in every build.
  engine::Log::Info("Saved Id = " + engine::PlayerPrefs::GetString(PrefsName, ""));
}

}  // namespace core
