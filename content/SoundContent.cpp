/*
 * Registers a mixer and a sound player template under the path constants of SoundManager. The
 * template's builder puts an audio source and its player component on one object, then links them,
 * so the player finds its source through a field.
 */
#include "content/SoundContent.h"

#include "audio/AudioMixer.h"
#include "audio/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "ui/SoundItemPoolObject.h"
#include "ui/SoundManager.h"

namespace content {

void RegisterSoundContent() {
  engine::AudioMixer::Register(ui::SoundManager::MasterMixerPath, engine::AudioMixer::Layout::Standard());
  engine::Templates::Register(
      ui::SoundManager::SoundItemObjectPrefabPath,
      engine::Template{"SoundItemPoolObject", [](engine::Transform* parent) {
                         engine::GameObject* go = engine::GameObject::Create("SoundItemPoolObject", parent);
                         auto* source = go->AddComponent<engine::AudioSource>();
                         // The player starts its source itself, once the clip is set.
                         source->playOnAwake = false;
                         auto* player = go->AddComponent<ui::SoundItemPoolObject>();
                         // Wired by hand because nothing else in the builder tells the player
                         // which source is its own.
                         player->_audioSource = source;
                         return go;
                       }});
}

}  // namespace content
