#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "kit/Sprite.h"

namespace content {

/// A new object at a local position under `parent` (a root when null).
inline engine::GameObject* MakeObject(const std::string& name, engine::Transform* parent, engine::Vector3 position = {}) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform().SetLocalPosition(position);
  return go;
}

/// A new object with a toolkit sprite of that alpha.
inline kit::Sprite* MakeSprite(const std::string& name, engine::Transform* parent, engine::Vector3 position = {},
                               float alpha = 1) {
  auto* sprite = MakeObject(name, parent, position)->AddComponent<kit::Sprite>();
  sprite->SetAlpha(alpha);
  return sprite;
}

}  // namespace content
