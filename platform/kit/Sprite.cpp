/*
 * Resolves a sprite's stored collection name and id to an image on demand, and derives its bounds
 * from that image. Each query goes through the shared registry again, so a collection registered
 * or replaced later takes effect without touching the sprite. WorldBounds builds on the virtual
 * GetBounds, so a subclass changes only the local size.
 */
#include "kit/Sprite.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

#include <cmath>
#include <utility>

namespace kit {
namespace {

engine::Vector3 Abs(engine::Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

}  // namespace

std::shared_ptr<const SpriteCollection> Sprite::Collection() const { return SpriteCollection::Find(collection); }

int Sprite::GetSpriteIdByName(const std::string& name) const {
  auto c = Collection();
  return c ? c->GetSpriteIdByName(name) : -1;
}

bool Sprite::SetSprite(int id) {
  auto c = Collection();
  // Without a registered collection there is nothing to check the id against.
  if (id < 0 || (c && !c->Get(id))) {
    engine::Log::Error("Sprite '" + gameObject().name + "': no sprite " + std::to_string(id) + " in collection '" +
                       collection + "'");
    return false;
  }
  spriteId = id;
  return true;
}

bool Sprite::SetSprite(const std::string& name) {
  // An unregistered collection also gives -1, so a name fails where a plain id would be accepted.
  int id = GetSpriteIdByName(name);
  if (id < 0) return false;
  spriteId = id;
  return true;
}

bool Sprite::SetSprite(const std::string& collectionName, int id) {
  // The id is checked against the current collection, so the new name goes in first and is put
  // back on failure: both fields change or neither does.
  std::string previous = std::exchange(collection, collectionName);
  if (SetSprite(id)) return true;
  collection = std::move(previous);
  return false;
}

const SpriteDefinition* Sprite::CurrentSprite() const {
  auto c = Collection();
  return c ? c->Get(spriteId) : nullptr;
}

std::string Sprite::spriteName() const {
  const SpriteDefinition* d = CurrentSprite();
  return d ? d->name : std::string();
}

Bounds Sprite::GetUntrimmedBounds() const {
  const SpriteDefinition* d = CurrentSprite();
  engine::Vector2 size = d ? d->size : engine::Vector2{1, 1};
  // A mirrored scale still gives a positive size: 2 x 1 scaled by (-1, 3, 1) is 2 x 3.
  return {{}, Abs(engine::Vector3::Scale({size.x, size.y, 0}, scale))};
}

Bounds Sprite::GetBounds() const { return GetUntrimmedBounds(); }

Bounds Sprite::WorldBounds() const {
  Bounds local = GetBounds();
  engine::Vector3 s = transform().lossyScale();
  return {transform().position() + engine::Vector3::Scale(local.center, s),
          Abs(engine::Vector3::Scale(local.size, s))};
}

Bounds SlicedSprite::GetBounds() const {
  return {{}, Abs(engine::Vector3::Scale({dimensions.x / kPixelsPerUnit, dimensions.y / kPixelsPerUnit, 0}, scale))};
}

}  // namespace kit
