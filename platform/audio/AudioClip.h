#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A sound by resource path. Headless there is no sample data: a clip is its name and
/// its length, which decides when a source playing it ends.
///
/// Lengths come from the clip manifest, the resource "Audio/clips" (resources/Audio/clips.json):
///
///     {
///       "Audio/Effects/click": 0.35,
///       "Audio/Voices/en/hello": 2.4
///     }
///
/// One row per clip: the clip's resource path without extension, exactly as code loads it,
/// to its length in seconds (a number >= 0). A path missing from the manifest is a missing
/// clip. Rows that are not a non-negative number are skipped with an error line; a missing
/// or unreadable manifest means no clips. The manifest is read once per world, on first use.
class AudioClip {
 public:
  /// The clip at that resource path, the same handle on every load in a world;
  /// null with a log line when the manifest has no such row.
  static std::shared_ptr<AudioClip> Load(std::string_view path);
  /// A clip made in code (tests, generated sounds); not cached.
  static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds);

  AudioClip(std::string path, float lengthSeconds);

  /// The last part of the path ("click" for "Audio/Effects/click").
  const std::string& name() const { return name_; }
  /// The path it was loaded from; the name for clips made in code.
  const std::string& path() const { return path_; }
  /// Seconds.
  float length() const { return length_; }

 private:
  std::string path_;
  std::string name_;
  float length_;
};

/// The current world's clip manifest (see AudioClip).
class ClipManifest {
 public:
  /// The length listed for the path, or nothing.
  static std::optional<float> Find(std::string_view path);
  /// Adds or replaces one row in this world's manifest (tests; content made at run time).
  static void Set(std::string path, float lengthSeconds);
  /// Forgets the loaded manifest and the clip cache; the next lookup reads the resource again.
  static void Reload();
};

}  // namespace engine
