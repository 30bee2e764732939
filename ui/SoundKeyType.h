#pragma once

namespace ui {

/// How a command addresses playing sounds: by the sound key, or by the tag given at the start.
/// Any other value addresses nothing.
enum class SoundKeyType { key = 0, tag = 1 };

}  // namespace ui
