/*
 * Positions transforms, creates and lists children, and builds curved moves. The axis setters read
 * the whole position and write it back with only the named axes replaced; SetTopZ and the two
 * align methods rely on them. The align methods take their children from GetChildsList, and
 * MoveBySpline takes its points from GetPathToPosition.
 */
#include "core/TransformExtensions.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "physics/Camera.h"
#include "tween/Shortcuts.h"

namespace core {

using engine::Vector3;

void TransformExtensions::SetX(engine::Transform& tr, float x) {
  Vector3 p = tr.position();
  tr.SetPosition({x, p.y, p.z});
}
void TransformExtensions::SetY(engine::Transform& tr, float y) {
  Vector3 p = tr.position();
  tr.SetPosition({p.x, y, p.z});
}
void TransformExtensions::SetZ(engine::Transform& tr, float z) {
  Vector3 p = tr.position();
  tr.SetPosition({p.x, p.y, z});
}
void TransformExtensions::SetXY(engine::Transform& tr, float x, float y) {
  Vector3 p = tr.position();
  tr.SetPosition({x, y, p.z});
}
void TransformExtensions::SetLocalX(engine::Transform& tr, float x) {
  Vector3 p = tr.localPosition();
  tr.SetLocalPosition({x, p.y, p.z});
}
void TransformExtensions::SetLocalY(engine::Transform& tr, float y) {
  Vector3 p = tr.localPosition();
  tr.SetLocalPosition({p.x, y, p.z});
}
void TransformExtensions::SetLocalZ(engine::Transform& tr, float z) {
  Vector3 p = tr.localPosition();
  tr.SetLocalPosition({p.x, p.y, z});
}
void TransformExtensions::SetLocalXY(engine::Transform& tr, float x, float y) {
  Vector3 p = tr.localPosition();
  tr.SetLocalPosition({x, y, p.z});
}

void TransformExtensions::SetTopZ(engine::Transform& tr, engine::Camera* camera) {
  if (!camera) camera = engine::Camera::main();
  // With neither a given nor a main camera, the z is left as it was.
  if (!camera) return;
  // A camera at z -10 puts the object at z -9.
  SetZ(tr, camera->transform().position().z + 1);
}

engine::Transform* TransformExtensions::InstantiateAsChild(engine::Transform& tr, const engine::Template& prefab) {
  engine::GameObject* copy = engine::Instantiate(prefab, &tr);
  if (!copy) return nullptr;
  if (copy->transform().parent() != &tr) copy->transform().SetParent(&tr, false);
  // Scale and position are set after parenting, so they replace whatever the template carried.
  // Rotation is not touched here.
  copy->transform().SetLocalScale({1, 1, 1});
  copy->transform().SetLocalPosition({0, 0, 0});
  return &copy->transform();
}

std::vector<engine::Transform*> TransformExtensions::GetChildsList(const engine::Transform& tr, bool onlyActive) {
  std::vector<engine::Transform*> out;
  for (engine::Transform* child : tr.children())
    if (!onlyActive || child->gameObject().activeSelf()) out.push_back(child);
  return out;
}

void TransformExtensions::AlignChildsByX(engine::Transform& tr, float offset, bool onlyActive) {
  const auto children = GetChildsList(tr, onlyActive);
  // Held as a float because 1 - n in size_t would wrap round for more than one child.
  const float n = static_cast<float>(children.size());
  // Three children with offset 2 land on -2, 0 and 2, and a single child on 0. With onlyActive,
  // inactive children are not counted, leave no gap and keep their old place.
  for (size_t k = 0; k < children.size(); ++k)
    SetLocalX(*children[k], (1 - n) * offset * 0.5f + static_cast<float>(k) * offset);
}

void TransformExtensions::AlignChildsByY(engine::Transform& tr, float offset, bool onlyActive) {
  const auto children = GetChildsList(tr, onlyActive);
  const float n = static_cast<float>(children.size());
  // Same spacing on y: two children with offset 3 land on -1.5 and 1.5, so a positive offset puts
  // later children higher.
  for (size_t k = 0; k < children.size(); ++k)
    SetLocalY(*children[k], (1 - n) * offset * 0.5f + static_cast<float>(k) * offset);
}

int TransformExtensions::GetDepthLevel(const engine::Transform& tr) {
  int depth = 0;
  // The count starts with the transform itself, so a root gives 1 and its direct child 2.
  for (const engine::Transform* t = &tr; t; t = t->parent()) ++depth;
  return depth;
}

std::vector<Vector3> TransformExtensions::GetPathToPosition(const engine::Transform& tr, Vector3 position) {
  const Vector3 p = tr.position();
  const Vector3 end{position.x, position.y, p.z};
  const float sign = engine::Random::Range(-1.0f, 1.0f) > 0 ? 1.0f : -1.0f;
  const float factor = engine::Random::Range(0.5f, 1.0f);
  const float h = (end.y - p.y) * 0.5f;
  // The bend sits halfway in x and is pushed up or down by half to all of h. From (0, 0) to (4,
  // 10), h is 5, so the middle has x 2 and y in 7.5 to 10 or 0 to 2.5. When both ends are equally
  // high, h is 0 and the path is straight.
  const Vector3 middle{p.x + (end.x - p.x) * 0.5f, p.y + h + sign * h * factor, end.z};
  return {middle, end};
}

tween::Tween TransformExtensions::MoveBySpline(engine::Transform& tr, Vector3 endPathPoint, float time) {
  return tween::Path(tr, GetPathToPosition(tr, endPathPoint), time, 10);
}

}  // namespace core
