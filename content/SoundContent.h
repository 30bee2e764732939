#pragma once

namespace content {

/// Registers the sound player template "Sounds/SoundItemPoolObject" and the mixer
/// "Sounds/MasterMixer".
void RegisterSoundContent();

}  // namespace content
