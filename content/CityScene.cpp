#include "content/CityScene.h"

#include "content/EmptyScenes.h"
#include "delivery/CityController.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace content {

void BuildCityScene(engine::SceneBuilder& builder) {
  BuildEmptyScene(builder, core::LevelId::City);
  engine::GameObject::Create("CityController")->AddComponent<delivery::CityController>();
}

}  // namespace content
