#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "audio/AudioClip.h"
#include "audio/AudioMixer.h"
#include "audio/AudioSource.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace engine {

/// The world's audio state: manifest and clip cache, mixers, listener volume, the play
/// record, and the sources whose plays it advances at the start of each frame.
class AudioSystem : public WorldModule {
 public:
  explicit AudioSystem(World& world);
  static AudioSystem& Get() { return World::Current().Module<AudioSystem>(); }

  std::optional<float> FindLength(const std::string& path);
  void SetLength(std::string path, float seconds);
  void ForgetManifest();
  std::shared_ptr<AudioClip> Clip(const std::string& path);

  std::shared_ptr<AudioMixer> Mixer(const std::string& path);

  float listenerVolume = 1.0f;
  std::vector<AudioPlay> plays;

  /// A source with something playing; kept until its plays end or it is destroyed.
  void Track(AudioSource& source);

 private:
  void LoadManifest();
  void Advance();

  World& world_;
  std::optional<std::unordered_map<std::string, float>> manifest_;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;
  std::map<std::string, std::shared_ptr<AudioMixer>, std::less<>> mixers_;
  std::vector<Ref<AudioSource>> sources_;
};

}  // namespace engine
