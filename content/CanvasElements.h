#pragma once
#include <functional>
#include <string>

#include "canvas/Button.h"
#include "canvas/Image.h"
#include "canvas/RectTransform.h"
#include "canvas/Text.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

// Small builders of canvas elements for the tester screens' templates.
namespace content::canvas_elements {

/// A canvas element: an object with a rectangle at a local position.
inline engine::GameObject* Element(const char* name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                                   engine::Vector2 pivot = {0.5f, 0.5f}) {
  auto* go = engine::GameObject::Create(name, parent);
  go->transform().SetLocalPosition({at.x, at.y, 0});
  auto* rect = go->AddComponent<canvas::RectTransform>();
  rect->size = size;
  rect->pivot = pivot;
  return go;
}

inline canvas::Image* AddImage(engine::GameObject* go, engine::Color color, bool raycast = true) {
  auto* image = go->AddComponent<canvas::Image>();
  image->color = color;
  image->raycastTarget = raycast;
  return image;
}

inline canvas::Text* AddText(engine::GameObject* go, const std::string& text, int fontSize = 18) {
  auto* label = go->AddComponent<canvas::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->raycastTarget = false;
  return label;
}

/// A text child filling its parent; the parent keeps the touches.
inline canvas::Text* AddLabelChild(engine::GameObject* parent, const std::string& text, int fontSize = 18) {
  auto* rect = parent->GetComponent<canvas::RectTransform>();
  auto* child = Element("Label", &parent->transform(), {}, rect->size, rect->pivot);
  return AddText(child, text, fontSize);
}

/// A canvas button whose click runs `click`; the subscription lives in `bindings`.
inline canvas::Button* AddButton(engine::GameObject* go, engine::Connections& bindings, std::function<void()> click,
                                 engine::Color color = engine::Color::white()) {
  AddImage(go, color);
  auto* button = go->AddComponent<canvas::Button>();
  bindings += button->onClick.Subscribe(std::move(click));
  return button;
}

}  // namespace content::canvas_elements
