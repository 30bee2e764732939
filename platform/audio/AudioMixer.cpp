/*
 * Turns registered layouts into mixers and exposed decibel parameters into linear gains. Content
 * registers a layout under a path; `Load` then asks the current world's `AudioSystem`, which
 * builds the mixer on first use and returns that instance afterwards. Groups store no volume
 * themselves: they read their mixer's parameter whenever their gain is asked for, so a change
 * shows at the next read. The listener volume sits in the same audio system.
 */
#include "audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "audio/AudioSystem.h"
#include "engine/Log.h"

namespace engine {

namespace {
// Built on first use, so `Register` works even from static initialisers.
std::map<std::string, AudioMixer::Layout, std::less<>>& Registry() {
  static std::map<std::string, AudioMixer::Layout, std::less<>> registry;
  return registry;
}
}  // namespace

float AudioMixerGroup::gain() const {
  float db = 0;
  if (volumeParameter_.empty() || !mixer_->GetFloat(volumeParameter_, db)) return 1.0f;
  return AudioMixer::DecibelsToGain(db);
}

AudioMixer::Layout AudioMixer::Layout::Standard() {
  Layout s;
  for (const char* g : {"Sfx", "Music", "Voice"}) s.groups.push_back({g, std::string(g) + "Volume"});
  return s;
}

AudioMixer::AudioMixer(std::string name, const Layout& layout) : name_(std::move(name)) {
  for (const GroupLayout& g : layout.groups) {
    groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(*this, g.name, g.volumeParameter)));
    // Starts at 0 dB, a gain of 1. Groups naming the same parameter share one value, since a
    // second `emplace` changes nothing.
    if (!g.volumeParameter.empty()) parameters_.emplace(g.volumeParameter, 0.0f);
  }
  for (const std::string& p : layout.extraParameters) parameters_.emplace(p, 0.0f);
}

void AudioMixer::Register(std::string path, Layout layout) { Registry()[std::move(path)] = std::move(layout); }

std::shared_ptr<AudioMixer> AudioMixer::Load(std::string_view path) { return AudioSystem::Get().Mixer(std::string(path)); }

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name, const Layout& layout) {
  return std::make_shared<AudioMixer>(std::move(name), layout);
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view groupName) {
  // The returned pointer shares ownership of the whole mixer, which must itself be held by a
  // `shared_ptr` for this to work.
  for (auto& g : groups_)
    if (g->name() == groupName) return std::shared_ptr<AudioMixerGroup>(shared_from_this(), g.get());
  return nullptr;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::groups() {
  std::vector<std::shared_ptr<AudioMixerGroup>> out;
  for (auto& g : groups_) out.emplace_back(shared_from_this(), g.get());
  return out;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  auto it = parameters_.find(parameter);
  if (it == parameters_.end()) {
    Log::Error("Mixer '" + name_ + "' exposes no parameter '" + std::string(parameter) + "'");
    return false;
  }
  // NaN is caught first because `clamp` would let it through.
  it->second = std::isnan(decibels) ? 0.0f : std::clamp(decibels, kMinDecibels, kMaxDecibels);
  return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
  auto it = parameters_.find(parameter);
  if (it == parameters_.end()) return false;
  decibels = it->second;
  return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) { return SetFloat(parameter, 0.0f); }

float AudioMixer::DecibelsToGain(float decibels) {
  // The formula alone would give 0.0001 at -80 dB instead of silence; 20 dB gives 10, and -20 dB
  // gives 0.1.
  if (decibels <= kMinDecibels) return 0.0f;
  return std::pow(10.0f, decibels / 20.0f);
}

std::shared_ptr<AudioMixer> AudioSystem::Mixer(const std::string& path) {
  // Registering the path again does not alter a mixer already built. A failed lookup is not
  // stored, so a later `Register` can still succeed.
  if (auto it = mixers_.find(path); it != mixers_.end()) return it->second;
  auto layout = Registry().find(path);
  if (layout == Registry().end()) {
    Log::Error("Audio mixer '" + path + "' not found");
    return nullptr;
  }
  size_t slash = path.find_last_of('/');
  auto mixer = std::make_shared<AudioMixer>(slash == std::string::npos ? path : path.substr(slash + 1), layout->second);
  mixers_.emplace(path, mixer);
  return mixer;
}

float AudioListener::volume() { return AudioSystem::Get().listenerVolume; }

void AudioListener::SetVolume(float volume) {
  float& current = AudioSystem::Get().listenerVolume;
  const float next = std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f);
  // An unchanged volume leaves no trace line: 1.5 while at 1 clamps to 1 and returns here.
  if (next == current) return;
  current = next;
  char text[32];
  std::snprintf(text, sizeof text, "listener %.2f", static_cast<double>(next));
  Log::Trace("sound", text);
}

}  // namespace engine
