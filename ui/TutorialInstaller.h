#pragma once

namespace di {
class Container;
}
namespace engine {
struct Template;
}

namespace ui {

/// The installer of a scene with idle hints: binds the scene's tutorial controller, made
/// at once from a copy of the template that carries it with its shadow and tutors.
class TutorialInstaller {
 public:
  const engine::Template* _tutorialController = nullptr;

  void InstallBindings(di::Container& container) const;
};

}  // namespace ui
