/*
 * Looks up clip lengths in a manifest loaded on first use, shares one clip object per path, and
 * drives the tracked sources. Each frame's Dispatch phase advances every live source by the
 * world's delta time, then forgets those with nothing left to play.
 */
#include "audio/AudioSystem.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

namespace {
constexpr const char* kManifestPath = "Audio/clips";
}

AudioSystem::AudioSystem(World& world) : world_(world) {
  world_.AddPhaseHook(FramePhase::Dispatch, [this] { Advance(); });
}

void AudioSystem::LoadManifest() {
  // Set before loading, so a failed load leaves an empty manifest and is not retried until
  // ForgetManifest.
  manifest_.emplace();
  std::optional<nlohmann::json> json = Resources::LoadJson(kManifestPath);
  if (!json) return;  // Resources has logged why
  if (!json->is_object()) {
    Log::Error(std::string("Clip manifest ") + kManifestPath + " is not a JSON object; no clips are known");
    return;
  }
  for (const auto& [path, value] : json->items()) {
    if (!value.is_number() || value.get<double>() < 0) {
      Log::Error(std::string("Clip manifest row '") + path + "' is not a length in seconds; skipped");
      continue;
    }
    (*manifest_)[path] = value.get<float>();
  }
}

std::optional<float> AudioSystem::FindLength(const std::string& path) {
  if (!manifest_) LoadManifest();
  auto it = manifest_->find(path);
  if (it == manifest_->end()) return std::nullopt;
  return it->second;
}

void AudioSystem::SetLength(std::string path, float seconds) {
  // Loaded first, because an entry in an unloaded manifest would make later lookups skip the file.
  if (!manifest_) LoadManifest();
  // Drops the cached clip so that the next Clip call builds one with the new length.
  clips_.erase(path);
  (*manifest_)[std::move(path)] = std::max(0.0f, seconds);
}

void AudioSystem::ForgetManifest() {
  manifest_.reset();
  clips_.clear();
}

std::shared_ptr<AudioClip> AudioSystem::Clip(const std::string& path) {
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  std::optional<float> length = FindLength(path);
  if (!length) {
    Log::Error("Audio clip '" + path + "' not found");
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>(path, *length);
  clips_.emplace(path, clip);
  return clip;
}

void AudioSystem::Track(AudioSource& source) {
  // A source listed twice would advance twice per frame.
  for (const auto& r : sources_)
    if (r.get() == &source) return;
  sources_.emplace_back(&source);
}

void AudioSystem::Advance() {
  double dt = world_.time().deltaTime;
  // A source's end may start another play somewhere; walk a copy.
  std::vector<Ref<AudioSource>> now = sources_;
  for (const auto& r : now)
    if (AudioSource* s = r.get()) s->Advance(dt);
  // Works on the live list, so a source tracked during the walk stays if it has a voice.
  std::erase_if(sources_, [](const Ref<AudioSource>& r) {
    AudioSource* s = r.get();
    return !s || (!s->mainPlaying_ && s->oneShots_.empty());
  });
}

}  // namespace engine
