#pragma once

namespace di {
class Container;
}

namespace ui {

/// The popup installer of a scene that opens popups: binds the scene's popup factory to its
/// interfaces and itself, so the container initialises it (it then registers with the
/// app-wide popup manager) before the scene's start hooks run.
class CommonPopupInstaller {
 public:
  static void Install(di::Container& container);
};

}  // namespace ui
