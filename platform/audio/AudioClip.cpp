/*
 * Gives clips and manifest rows a static front, while the current world's `AudioSystem` holds the
 * cache and the lengths behind it.
 */
#include "audio/AudioClip.h"

#include "audio/AudioSystem.h"

namespace engine {

// A negative length becomes 0. Without a slash the whole path is the name.
AudioClip::AudioClip(std::string path, float lengthSeconds)
    : path_(std::move(path)), length_(lengthSeconds < 0 ? 0 : lengthSeconds) {
  size_t slash = path_.find_last_of('/');
  name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  return AudioSystem::Get().Clip(std::string(path));
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds) {
  // Bypasses the audio system, so two calls give two separate clips.
  return std::make_shared<AudioClip>(std::move(name), lengthSeconds);
}

std::optional<float> ClipManifest::Find(std::string_view path) { return AudioSystem::Get().FindLength(std::string(path)); }

void ClipManifest::Set(std::string path, float lengthSeconds) {
  AudioSystem::Get().SetLength(std::move(path), lengthSeconds);
}

void ClipManifest::Reload() { AudioSystem::Get().ForgetManifest(); }

}  // namespace engine
