#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

/// One output group of a mixer. Sources route to it through `outputAudioMixerGroup`;
/// a handle keeps its mixer alive.
class AudioMixerGroup {
 public:
  const std::string& name() const { return name_; }
  AudioMixer& audioMixer() const { return *mixer_; }
  /// Linear gain of the group's volume parameter (1 at 0 dB, 0 at -80 dB or below).
  float gain() const;

 private:
  friend class AudioMixer;
  AudioMixerGroup(AudioMixer& m, std::string n, std::string param)
      : mixer_(&m), name_(std::move(n)), volumeParameter_(std::move(param)) {}
  AudioMixer* mixer_;
  std::string name_;
  std::string volumeParameter_;
};

/// A mixer: named groups, and exposed parameters in decibels. A group may have its
/// volume driven by one exposed parameter.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
 public:
  struct GroupLayout {
    std::string name;
    std::string volumeParameter;  ///< exposed parameter for the group's volume; empty: none
  };
  struct Layout {
    std::vector<GroupLayout> groups;
    std::vector<std::string> extraParameters;  ///< exposed parameters that drive no group volume
    /// Groups "Sfx", "Music", "Voice", each with the exposed volume "<group>Volume".
    static Layout Standard();
  };

  static constexpr float kMinDecibels = -80.0f;
  static constexpr float kMaxDecibels = 20.0f;

  /// Makes a mixer of that layout under `path` for `Load`; content does this at start.
  static void Register(std::string path, Layout layout);
  /// The current world's mixer for the path (one instance per world); null with a log
  /// line when nothing is registered under it.
  static std::shared_ptr<AudioMixer> Load(std::string_view path);
  /// A mixer not known to `Load`.
  static std::shared_ptr<AudioMixer> Create(std::string name, const Layout& layout);

  const std::string& name() const { return name_; }
  /// The first group of that name; null when none.
  std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view groupName);
  std::vector<std::shared_ptr<AudioMixerGroup>> groups();

  /// Sets an exposed parameter (clamped to -80..20 dB). False with a log line when the
  /// mixer exposes no parameter of that name.
  bool SetFloat(std::string_view parameter, float decibels);
  /// False when the mixer exposes no parameter of that name.
  bool GetFloat(std::string_view parameter, float& decibels) const;
  /// Back to 0 dB.
  bool ClearFloat(std::string_view parameter);

  /// Decibels to a linear gain; -80 dB and below is silence.
  static float DecibelsToGain(float decibels);

  AudioMixer(std::string name, const Layout& layout);
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

 private:
  friend class AudioMixerGroup;
  std::string name_;
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::map<std::string, float, std::less<>> parameters_;
};

/// The one listener: a global volume over every source.
class AudioListener {
 public:
  /// 0..1; 1 in a new world.
  static float volume();
  static void SetVolume(float volume);
};

}  // namespace engine
