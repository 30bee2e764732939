/*
 * Keeps templates by path in one process-wide map and builds copies from them. Registering a path
 * again replaces its template; looking up an unknown one logs an error and gives null.
 */
#include "engine/Template.h"

#include <map>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {
namespace {
std::map<std::string, Template>& Registry() {
  static std::map<std::string, Template> r;
  return r;
}
}  // namespace

void Templates::Register(const std::string& path, Template t) { Registry()[path] = std::move(t); }

const Template* Templates::Find(const std::string& path) {
  auto it = Registry().find(path);
  if (it == Registry().end()) {
    Log::Error("no template at resource path \"" + path + "\"");
    return nullptr;
  }
  return &it->second;
}

bool Templates::Has(const std::string& path) { return Registry().count(path) > 0; }

GameObject* Instantiate(const Template& t, Transform* parent) {
  if (!t) {
    Log::Error("cannot copy an empty template");
    return nullptr;
  }
  World& w = World::Current();
  w.BeginBatch();
  GameObject* root = t.build(parent);
  // Renamed inside the batch, so the copy's hooks, held back while it is open, already see the
  // suffixed name.
  if (root) root->name += kCloneSuffix;
  w.EndBatch();
  return root;
}

}  // namespace engine
