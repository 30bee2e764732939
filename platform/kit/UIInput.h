#pragma once
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "physics/Camera.h"
#include "physics/Input.h"

namespace kit {

class UIItem;
class DragItem;

/// The toolkit's touch dispatch of one world. At the input step of each frame it hit-tests
/// new touches through the cameras from the highest depth down: a ray from the camera
/// through the touch point, against the colliders the camera sees; the first collider hit
/// wins, and when it carries no enabled UIItem nothing is pressed (a blocking collider).
class UIInputSystem : public engine::WorldModule {
 public:
  explicit UIInputSystem(engine::World& world);

  bool enabled() const { return enabled_; }
  /// Off ends every press at once with a release (no click) and ignores touches until on.
  void SetEnabled(bool on);

  struct Hit {
    UIItem* item = nullptr;            ///< null when nothing or a blocking collider was hit
    engine::Camera* camera = nullptr;  ///< the camera whose ray hit, or null
  };
  Hit HitTest(engine::Vector2 screen) const;

  /// Raised after each frame's touches have been dispatched (also while switched off).
  engine::Event<> inputUpdated;

  /// Dispatches the current touches; the world calls it at its input step.
  void Process();

  bool IsPressed(const UIItem& item) const;
  engine::Camera* PressCamera(const UIItem& item) const;

 private:
  struct Press {
    int finger = 0;
    engine::Ref<UIItem> item;
    engine::Ref<engine::Camera> camera;
    engine::Ref<DragItem> drag;
  };
  // Takes the press out of the list, then raises its end.
  void EndPress(size_t index, bool click);

  bool enabled_ = true;
  std::vector<Press> presses_;
  // Scratch of each frame's pass, kept so a steady frame allocates nothing.
  std::vector<engine::Touch> touches_;
  mutable std::vector<engine::Camera*> cameras_;
  mutable bool hitTesting_ = false;
};

/// The global input switch and hit test of the current world's toolkit input.
class UIInput {
 public:
  static void SetEnabled(bool on);
  static bool enabled();
  static UIInputSystem::Hit HitTest(engine::Vector2 screen);
  static engine::Event<>& inputUpdated();
  static UIInputSystem& system();
};

}  // namespace kit
