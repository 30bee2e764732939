/*
 * Registers the three sound services as singles; the manager is a component on its own new object,
 * the others also answer to their interfaces.
 */
#include "ui/SoundInstaller.h"

#include "di/Container.h"
#include "ui/SoundManager.h"
#include "ui/SoundSavedSettings.h"
#include "ui/VoiceManager.h"

namespace ui {

void SoundInstaller::Install(di::Container& container) {
  container.BindInterfacesAndSelfTo<SoundSavedSettings>().AsSingle();
  container.Bind<SoundManager>().FromNewComponentOnNewGameObject("SoundManager").AsSingle();
  container.BindInterfacesAndSelfTo<VoiceManager>().AsSingle();
}

}  // namespace ui
