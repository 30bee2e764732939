#pragma once
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "tween/Tween.h"

namespace engine {
class Camera;
}

namespace core {

/// Placing scene objects.
class TransformExtensions {
 public:
  static void SetX(engine::Transform& tr, float x);
  static void SetY(engine::Transform& tr, float y);
  static void SetZ(engine::Transform& tr, float z);
  static void SetXY(engine::Transform& tr, float x, float y);
  static void SetXY(engine::Transform& tr, engine::Vector2 xy) { SetXY(tr, xy.x, xy.y); }
  static void SetLocalX(engine::Transform& tr, float x);
  static void SetLocalY(engine::Transform& tr, float y);
  static void SetLocalZ(engine::Transform& tr, float z);
  static void SetLocalXY(engine::Transform& tr, float x, float y);
  static void SetLocalXY(engine::Transform& tr, engine::Vector2 xy) { SetLocalXY(tr, xy.x, xy.y); }
  /// World z one in front of the camera's (the main camera when none is given).
  static void SetTopZ(engine::Transform& tr, engine::Camera* camera = nullptr);

  /// A copy of the template under `tr`, at local position 0 and local scale 1.
  static engine::Transform* InstantiateAsChild(engine::Transform& tr, const engine::Template& prefab);
  /// Direct children in order; with onlyActive, those whose own active flag is set.
  static std::vector<engine::Transform*> GetChildsList(const engine::Transform& tr, bool onlyActive = false);
  /// Centres the children on local x 0 with `offset` between neighbours.
  static void AlignChildsByX(engine::Transform& tr, float offset, bool onlyActive = false);
  static void AlignChildsByY(engine::Transform& tr, float offset, bool onlyActive = false);
  /// Transforms from this one up to the root, both counted.
  static int GetDepthLevel(const engine::Transform& tr);

  /// Moves along a curve through a random bend to the end point (in the current z plane).
  static tween::Tween MoveBySpline(engine::Transform& tr, engine::Vector3 endPathPoint, float time);
  /// The middle and end points MoveBySpline goes through (draws two random numbers).
  static std::vector<engine::Vector3> GetPathToPosition(const engine::Transform& tr, engine::Vector3 position);
};

}  // namespace core
