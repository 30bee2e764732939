// The preference file: whatever is on disk, the store opens, and what it saves it reads back.
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto dir = fuzz::Scratch() / "prefs";
  std::filesystem::remove_all(dir);
  const auto file = dir / "prefs.json";
  fuzz::WriteFile(file, fuzz::AsText(data, size));
  engine::Log::Clear();
  engine::PrefStore store(file);
  store.SetInt("fuzz.touched", 1);
  if (!store.Save()) std::abort();
  engine::Log::Clear();
  engine::PrefStore again(file);
  if (again.GetInt("fuzz.touched") != 1 || engine::Log::Contains("log", "corrupt")) std::abort();
  return 0;
}
