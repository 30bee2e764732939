#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "kit/Label.h"
#include "kit/Sprite.h"
#include "ui/LocalizationLabel.h"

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

/// A centred caption showing the text of `key` in the current language.
inline engine::GameObject* MakeLocalizedText(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                                             const std::string& key, float size) {
  engine::GameObject* go = MakeObject(name, parent, position);
  auto* label = go->AddComponent<kit::Label>();
  label->alignment = kit::TextAlignment::Center;
  label->fontSize = size;
  auto* localized = go->AddComponent<ui::LocalizationLabel>();
  localized->_labels = {label};
  localized->_key = key;
  return go;
}

}  // namespace content
