/*
 * Ties objects and components to the current World, which creates and finds objects and hears of
 * each added component and active change. An object stores only its own active flag; whether it is
 * active in the scene, or kept across loads, is worked out from its chain of parents on request.
 */
#include "engine/GameObject.h"

#include "engine/World.h"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return World::Current().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(const std::string& name) {
  return World::Current().FindObject(
      [&](const GameObject& go) { return go.name == name && go.activeInHierarchy(); });
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  return World::Current().FindObject([&](const GameObject& go) { return go.tag == tag && go.activeInHierarchy(); });
}

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject().activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  // Read before the flag changes, because the world needs the earlier state: under an inactive
  // parent it is false whichever way the flag goes.
  bool was = activeInHierarchy();
  activeSelf_ = active;
  Transform::NoteChange();
  if (auto* w = World::CurrentOrNull()) w->OnActiveChanged(*this, was);
}

bool GameObject::persistent() const {
  // Only roots are marked persistent, so a child gets its answer from the topmost object above it.
  const Transform* t = &transform_;
  while (t->parent()) t = t->parent();
  World* w = World::CurrentOrNull();
  if (!w) return false;
  for (auto* p : w->persistentRoots())
    if (p == &t->gameObject()) return true;
  return false;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  // The owner is set and the component stored before the world is told, so the world gets one that
  // can already reach its object.
  c->gameObject_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  World::Current().OnComponentAdded(ref);
}

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name.str(); }

void Destroy(Object* object) {
  if (auto* w = World::CurrentOrNull()) w->QueueDestroy(object);
}

void DontDestroyOnLoad(GameObject* object) {
  if (object) World::Current().MarkPersistent(object);
}

}  // namespace engine
