/*
 * Binds the video channel's controller in the container as a single instance, so its users share
 * one object.
 */
#include "crosspromo/SocialInstaller.h"

#include "di/Container.h"
#include "crosspromo/YoutubeController.h"

namespace plexa::crosspromo {

void SocialInstaller::InstallBindings(di::Container& c) { InstallYoutube(c); }

void SocialInstaller::InstallYoutube(di::Container& c) { c.Bind<YoutubeController>().AsSingle(); }

}  // namespace plexa::crosspromo
