#pragma once
#include <functional>
#include <string>
#include <vector>

namespace di {
class Container;
}

namespace engine {

class GameObject;

/// A loaded scene: its name, build index, root objects and its scene container.
class Scene {
 public:
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  /// Live root objects of the scene, in creation order.
  std::vector<GameObject*> GetRootGameObjects() const;
  /// Null before the scene's container is built (and for the persistent pseudo-scene).
  di::Container* container() const { return container_; }

 private:
  friend class World;
  std::string name_;
  int buildIndex_ = -1;
  di::Container* container_ = nullptr;
  std::vector<GameObject*> roots_;
};

/// Handed to a scene's builder: make the scene's objects, and add the scene's installers.
class SceneBuilder {
 public:
  explicit SceneBuilder(Scene& s) : scene_(&s) {}
  Scene& scene() const { return *scene_; }
  /// Runs on the scene container after the builder, before the objects are injected.
  void AddInstaller(std::function<void(di::Container&)> installer) { installers_.push_back(std::move(installer)); }
  const std::vector<std::function<void(di::Container&)>>& installers() const { return installers_; }

 private:
  Scene* scene_;
  std::vector<std::function<void(di::Container&)>> installers_;
};

using SceneBuildFn = std::function<void(SceneBuilder&)>;

}  // namespace engine
