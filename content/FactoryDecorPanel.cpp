#include "content/FactoryDecorPanel.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "factory/AppCommonData.h"
#include "factory/FactoryGamePanel.h"
#include "factory/FactoryGamePanelController.h"
#include "factory/FactoryGamePanelDecor.h"
#include "factory/FactoryGamePanelDecorFragment.h"
#include "factory/FactoryPanelPartDecor.h"
#include "kit/DragItem.h"
#include "kit/Sprite.h"
#include "kit/UIItem.h"
#include "physics/Collider.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Transform;

GameObject* Make(const std::string& name, Transform* parent, engine::Vector3 position = {}) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(position);
  return go;
}

engine::Template DecorPieceTemplate(const std::string& name, factory::FactoryDecorsId id) {
  return engine::Template{name, [name, id](Transform* parent) {
                            GameObject* root = Make(name, parent);
                            root->AddComponent<engine::BoxCollider>()->SetSize({1.6f, 1.6f, 1});
                            root->AddComponent<kit::UIItem>();
                            root->AddComponent<kit::DragItem>();
                            GameObject* shadow = Make("Shadow", &root->transform(), {0.08f, -0.08f, 0.1f});
                            shadow->AddComponent<kit::Sprite>()->color = engine::Color(0, 0, 0, 0.4f);
                            // Smaller in its slot; full size while dragged and on the cake.
                            GameObject* scaled = Make("Scaled", &root->transform());
                            scaled->transform().SetLocalScale({0.8f, 0.8f, 0.8f});
                            scaled->AddComponent<kit::Sprite>();
                            GameObject* lock = Make("Lock", &root->transform(), {0.5f, -0.5f, -0.1f});
                            lock->AddComponent<kit::Sprite>();
                            lock->SetActive(false);
                            auto* piece = root->AddComponent<factory::FactoryPanelPartDecor>();
                            piece->_decorId = id;
                            piece->_scaledTransform = scaled;
                            piece->_onPlaceColliderSize = {1.2f, 1.2f, 1};
                            piece->_onPlaceOffObjects = {shadow};
                            piece->_lockObject = lock;
                            return root;
                          }};
}

}  // namespace

void AddDecorPanel(GameObject& panels, factory::FactoryGamePanelController& controller) {
  GameObject* go = Make(kFactoryDecorPanelName, &panels.transform());
  auto* panel = go->AddComponent<factory::FactoryGamePanelDecor>();
  // Out of view until the decor phase shows it.
  GameObject* slide = Make(std::string(kFactoryDecorPanelName) + "Slide", &go->transform(),
                           {0, factory::FactoryGamePanel::HiddenY, 0});
  panel->_panel = slide;

  for (int i = 0; i < static_cast<int>(factory::FactoryGamePanelDecor::SlotCount); ++i) {
    GameObject* slot = Make("DecorSlot" + std::to_string(i + 1), &slide->transform(),
                            {-3.0f + 2.0f * static_cast<float>(i), factory::FactoryGamePanelDecor::SlotInY, 0});
    auto* fragment = slot->AddComponent<factory::FactoryGamePanelDecorFragment>();
    fragment->_panel = panel;
    fragment->_decorWp = Make("DecorWp", &slot->transform());
    panel->_panelFragments.emplace_back(fragment);
  }

  for (const auto& row : factory::AppCommonData::DecorDictionary().Rows()) {
    const auto id = static_cast<factory::FactoryDecorsId>(row.Id());
    const std::string& path = row.ResourcesPath();
    if (!engine::Templates::Has(path)) {
      const auto slash = path.find_last_of('/');
      engine::Templates::Register(path, DecorPieceTemplate(slash == std::string::npos ? path : path.substr(slash + 1), id));
    }
    if (const engine::Template* t = engine::Templates::Find(path)) panel->_decorData.push_back({id, *t});
  }

  controller._panelsData.push_back({factory::FactoryGamePhase::decor, panel});
}

}  // namespace content
