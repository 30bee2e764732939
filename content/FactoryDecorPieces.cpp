/*
 * Registers one template per row of the decor table, under the row's resource path. A template
 * only stores how to build a piece; the objects are made when it is run with a parent. The decor
 * panel later finds these templates by the same paths, so registration has to come before the
 * panel is built.
 */
#include <string>

#include "content/ContentObjects.h"
#include "content/FactoryTemplates.h"
#include "factory/AppCommonData.h"
#include "engine/Template.h"
#include "factory/FactoryDecorDictionary.h"
#include "factory/FactoryPanelPartDecor.h"
#include "kit/DragItem.h"
#include "kit/UIItem.h"
#include "physics/Collider.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Transform;

engine::Template DecorPieceTemplate(const std::string& name, factory::FactoryDecorsId id) {
  // Name and id are captured by value because the builder runs after this function has returned.
  return engine::Template{name, [name, id](Transform* parent) {
                            GameObject* root = MakeObject(name, parent);
                            root->AddComponent<engine::BoxCollider>()->SetSize({1.6f, 1.6f, 1});
                            root->AddComponent<kit::UIItem>();
                            root->AddComponent<kit::DragItem>();
                            kit::Sprite* shadow = MakeSprite("Shadow", &root->transform(), {0.08f, -0.08f, 0.1f}, 0.4f);
                            shadow->color = engine::Color(0, 0, 0, 0.4f);
                            // Smaller in its slot; full size while dragged and on the cake.
                            kit::Sprite* scaled = MakeSprite("Scaled", &root->transform());
                            // The scale sits on the child, not the root, so the root's collider
                            // keeps its full 1.6 while the picture is drawn at 0.8.
                            scaled->transform().SetLocalScale({0.8f, 0.8f, 0.8f});
                            kit::Sprite* lock = MakeSprite("Lock", &root->transform(), {0.5f, -0.5f, -0.1f});
                            lock->gameObject().SetActive(false);
                            auto* piece = root->AddComponent<factory::FactoryPanelPartDecor>();
                            piece->_decorId = id;
                            piece->_scaledTransform = &scaled->gameObject();
                            // Once placed, the piece has a touch area of 1.2 instead of 1.6.
                            piece->_onPlaceColliderSize = {1.2f, 1.2f, 1};
                            piece->_onPlaceOffObjects = {&shadow->gameObject()};
                            piece->_lockObject = &lock->gameObject();
                            return root;
                          }};
}

}  // namespace

void RegisterFactoryDecorPieces() {
  for (const auto& row : factory::AppCommonData::DecorDictionary().Rows()) {
    const std::string& path = row.ResourcesPath();
    // The object is named after the last part of the path: "A/B/Star" gives "Star", and a path
    // without a slash is used whole.
    const auto slash = path.find_last_of('/');
    engine::Templates::Register(path, DecorPieceTemplate(slash == std::string::npos ? path : path.substr(slash + 1),
                                                         static_cast<factory::FactoryDecorsId>(row.Id())));
  }
}

}  // namespace content
