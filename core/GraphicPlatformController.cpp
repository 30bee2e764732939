/*
 * Settles on a picture resolution at Initialize and uses it to answer sprite atlas requests until
 * Dispose. A stored choice wins over detection, and a detected one is stored for later starts.
 * Inject must run first, because both setting the platform and answering requests use the resolved
 * services.
 */
#include "core/GraphicPlatformController.h"

#include <algorithm>

#include "core/IDebugService.h"
#include "core/PlatformsAtlasesHolder.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/Prefs.h"
#include "kit/AssetPlatform.h"

namespace core {

void GraphicPlatformController::Inject(di::Container& c) {
  _debugService = &c.Resolve<IDebugService>();
  _atlasesHolder = &c.Resolve<PlatformsAtlasesHolder>();
}

void GraphicPlatformController::Initialize() {
  GraphicPlatform platform;
  if (engine::PlayerPrefs::HasKey(kGraphicPlatformPrefsKey)) {
    // Anything but the two known values reads as the small pictures, which every screen can show.
    int stored = engine::PlayerPrefs::GetInt(kGraphicPlatformPrefsKey);
    platform = stored == static_cast<int>(GraphicPlatform::x2) ? GraphicPlatform::x2 : GraphicPlatform::x1;
  } else {
    platform = DetectGraphicPlatform();
    engine::PlayerPrefs::SetInt(kGraphicPlatformPrefsKey, static_cast<int>(platform));
  }
  // Set before subscribing, so requests are answered for the chosen platform and not for the x2
  // default.
  SetGraphicPlatform(platform);
  _atlasRequested = SpriteAtlasRequests::OnAtlasRequested(
      [this](const std::string& name, const SpriteAtlasRequests::Callback& cb) { AtlasRequestedHandler(name, cb); });
}

// The handler captures this object, so it must be disconnected before the object goes away.
void GraphicPlatformController::Dispose() { _atlasRequested.Disconnect(); }

// Leaves the stored preference alone, so a direct call does not change what the next Initialize
// reads.
void GraphicPlatformController::SetGraphicPlatform(GraphicPlatform platform) {
  _currentGraphicPlatform = platform;
  kit::AssetPlatform::Set(platform == GraphicPlatform::x2 ? kit::AssetPlatform::k2x : kit::AssetPlatform::k1x);
  _debugService->Log(std::string("Set current GraphicPlatform to: ") + GraphicPlatformName(platform));
}

GraphicPlatform GraphicPlatformController::DetectGraphicPlatform() const {
  // The longer side makes the result independent of rotation: 1536 by 2048 gives 2048 and x2, 1334
  // by 750 gives x1.
  int side = std::max(engine::Screen::width(), engine::Screen::height());
  return side >= kX2MinScreenSide ? GraphicPlatform::x2 : GraphicPlatform::x1;
}

void GraphicPlatformController::AtlasRequestedHandler(const std::string& atlasName,
                                                      const SpriteAtlasRequests::Callback& callback) {
  auto atlas = _atlasesHolder->GetSpriteAtlas(_currentGraphicPlatform, atlasName);
  if (atlas && callback) callback(atlas);
}

}  // namespace core
