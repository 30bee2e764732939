#include "content/LoadscreenContent.h"

#include "core/LoadscreenManager.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "kit/Sprite.h"

namespace content {

namespace {

engine::GameObject* BuildLoadscreen(engine::Transform* parent) {
  auto* root = engine::GameObject::Create("Loadscreen", parent);
  auto* manager = root->AddComponent<core::LoadscreenManager>();

  // A black cover over the whole view; saved hidden, so the app starts without it.
  auto* screen = engine::GameObject::Create("Screen", &root->transform());
  auto* cover = screen->AddComponent<kit::Sprite>();
  cover->color = engine::Color{0, 0, 0, 1};
  cover->scale = {40, 40, 1};
  cover->sortingOrder = 1000;
  screen->SetActive(false);

  manager->_screen = screen;
  return root;
}

}  // namespace

const char* RegisterLoadscreenContent() {
  engine::Templates::Register(kLoadscreenPath, engine::Template{"Loadscreen", BuildLoadscreen});
  return kLoadscreenPath;
}

}  // namespace content
