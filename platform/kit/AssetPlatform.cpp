/*
 * Holds the process-wide platform name and its change event in one static that is built on first
 * use.
 */
#include "kit/AssetPlatform.h"

#include "engine/Log.h"

namespace kit {
namespace {

struct State {
  std::string current = AssetPlatform::k1x;
  engine::Event<const std::string&> changed;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

const std::string& AssetPlatform::Get() { return state().current; }

bool AssetPlatform::Set(const std::string& platform) {
  if (platform != k1x && platform != k2x) {
    engine::Log::Error("Unknown asset platform '" + platform + "' (expected 1x or 2x)");
    return false;
  }
  State& s = state();
  if (s.current == platform) return true;
  // Stored before the event, so a handler calling Get sees the new name. Setting the current name
  // again succeeds without an event.
  s.current = platform;
  engine::Log::Trace("app", "asset platform " + platform);
  s.changed.Raise(s.current);
  return true;
}

engine::Connection AssetPlatform::OnChanged(std::function<void(const std::string&)> handler) {
  return state().changed.Subscribe(std::move(handler));
}

void AssetPlatform::Reset() { state().current = k1x; }

}  // namespace kit
