#pragma once

namespace ui {

/// A sound's group. The value's name is also the name of the mixer group it plays through.
enum class SoundGroup { Sfx = 0, Music = 1, Voice = 2 };

/// "Sfx", "Music", "Voice"; empty for any other value.
inline const char* SoundGroupName(SoundGroup group) {
  switch (group) {
    case SoundGroup::Sfx: return "Sfx";
    case SoundGroup::Music: return "Music";
    case SoundGroup::Voice: return "Voice";
  }
  return "";
}

}  // namespace ui
