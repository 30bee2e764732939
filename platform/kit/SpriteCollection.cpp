/*
 * Keeps sprite collections in one process-wide table by name, each access under its mutex. Entries
 * are immutable and shared, so a collection someone has found stays alive after it is replaced or
 * the table is cleared.
 */
#include "kit/SpriteCollection.h"

#include <map>
#include <mutex>

namespace kit {
namespace {

struct Registry {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<const SpriteCollection>, std::less<>> byName;
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

int SpriteCollection::GetSpriteIdByName(const std::string& spriteName) const {
  for (size_t i = 0; i < sprites_.size(); ++i)
    if (sprites_[i].name == spriteName) return static_cast<int>(i);
  return -1;
}

const SpriteDefinition* SpriteCollection::Get(int id) const {
  if (id < 0 || id >= count()) return nullptr;
  return &sprites_[static_cast<size_t>(id)];
}

void SpriteCollection::Register(SpriteCollection collection) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  // The key is copied first because the next line moves the collection away, and its name with it.
  std::string key = collection.name();
  r.byName[key] = std::make_shared<const SpriteCollection>(std::move(collection));
}

std::shared_ptr<const SpriteCollection> SpriteCollection::Find(const std::string& name) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : it->second;
}

void SpriteCollection::ClearRegistry() {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  r.byName.clear();
}

}  // namespace kit
