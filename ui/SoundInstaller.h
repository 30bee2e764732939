#pragma once

namespace di {
class Container;
}

namespace ui {

/// Binds the sound switches, the sound manager and the voice queue. The switches and the
/// queue are initialisable, so the container makes them, and through them the manager, at start.
class SoundInstaller {
 public:
  static void Install(di::Container& container);
};

}  // namespace ui
