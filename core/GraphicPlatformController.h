#pragma once
#include <memory>
#include <string>

#include "core/GraphicPlatform.h"
#include "core/SpriteAtlasRequests.h"
#include "di/Lifecycle.h"
#include "engine/Event.h"

namespace di {
class Container;
}

namespace core {

class IDebugService;
class PlatformsAtlasesHolder;

/// Chooses the pictures' resolution once per install by the screen size, tells the toolkit,
/// and answers late-bound atlas requests with the atlas of that resolution.
class GraphicPlatformController : public di::IInitializable, public di::IDisposable {
 public:
  using Interfaces = di::Interfaces<di::IInitializable, di::IDisposable>;

  static constexpr const char* kGraphicPlatformPrefsKey = "GraphicPlatformPrefs";
  /// A screen side of at least this many pixels gets the double-resolution pictures.
  static constexpr int kX2MinScreenSide = 1600;

  void Inject(di::Container& c);

  /// x2 until initialised.
  GraphicPlatform CurrentGraphicPlatform() const { return _currentGraphicPlatform; }

  void Initialize() override;
  void Dispose() override;

  void SetGraphicPlatform(GraphicPlatform platform);
  /// By the screen's pixel size.
  GraphicPlatform DetectGraphicPlatform() const;
  /// Passes the atlas to the callback when there is one; otherwise the request stays unanswered.
  void AtlasRequestedHandler(const std::string& atlasName, const SpriteAtlasRequests::Callback& callback);

 private:
  IDebugService* _debugService = nullptr;
  PlatformsAtlasesHolder* _atlasesHolder = nullptr;
  GraphicPlatform _currentGraphicPlatform = GraphicPlatform::x2;
  engine::Connection _atlasRequested;
};

}  // namespace core
