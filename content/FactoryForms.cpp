/*
 * Registers a template for every cake form in the forms table, under the row's resource path. The
 * table gives the name and the number of glaze layers, while ShapeOf adds the touch outline and
 * furnace scale by form id. When a template is run, BuildForm creates the sprites, anchors and
 * collider and hands them to the form component that the phases work with.
 */
#include <map>
#include <string>
#include <vector>

#include "content/ContentObjects.h"
#include "content/FactoryTemplates.h"
#include "factory/AppCommonData.h"
#include "engine/Template.h"
#include "factory/FactoryCakeForm.h"
#include "factory/FactoryCakeGlaze.h"
#include "factory/FactoryFormsDictionary.h"
#include "physics/Collider.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

/// What differs between the forms: the outline and how the furnace shrinks the cake.
struct FormShape {
  // Corner points in the form's local space, in order around the edge.
  std::vector<Vector2> outline;
  Vector3 furnaceScale{1, 1, 1};
};

// A rectangle centred on the origin, counter-clockwise from the bottom left: Box(2.4, 1.8) runs
// from (-1.2, -0.9) to (1.2, 0.9).
std::vector<Vector2> Box(float w, float h) { return {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}}; }

FormShape ShapeOf(int formId) {
  static const std::map<int, FormShape> shapes = {
      {0, {{{-1.2f, -0.6f}, {1.2f, -0.6f}, {1.4f, 0}, {1.0f, 0.6f}, {-1.0f, 0.6f}, {-1.4f, 0}}}},
      {1, {{{-1.6f, -0.7f}, {1.6f, -0.7f}, {1.6f, 0.1f}, {0.8f, 0.8f}, {-0.8f, 0.8f}, {-1.6f, 0.1f}}, {0.9f, 0.9f, 1}}},
      {2, {{{0, -1.2f}, {1.3f, 0.2f}, {0.7f, 1.0f}, {0, 0.5f}, {-0.7f, 1.0f}, {-1.3f, 0.2f}}}},
      {3, {{{-1.3f, -0.8f}, {1.3f, -0.8f}, {1.2f, 0.3f}, {0, 1.1f}, {-1.2f, 0.3f}}}},
      {4, {Box(1.2f, 2.4f), {0.85f, 0.85f, 1}}},
      {5, {{{0, -1.3f}, {1.2f, -0.4f}, {0.8f, 1.1f}, {-0.8f, 1.1f}, {-1.2f, -0.4f}}}},
      {6, {{{-0.8f, -1.4f}, {0.8f, -1.4f}, {0.6f, 0.8f}, {0, 1.6f}, {-0.6f, 0.8f}}, {0.8f, 0.8f, 1}}},
      {7, {Box(2.4f, 1.8f)}},
  };
  auto it = shapes.find(formId);
  // An id missing from the map still gives a usable form: a 2 by 1.6 box that the furnace does not
  // shrink.
  return it != shapes.end() ? it->second : FormShape{Box(2, 1.6f)};
}

constexpr int kStrewPieces = 6;
constexpr int kDecorAnchors = 3;

GameObject* BuildForm(const std::string& name, int glazeLayers, const FormShape& shape, Transform* parent) {
  GameObject* root = MakeObject(name, parent);
  auto* form = root->AddComponent<factory::FactoryCakeForm>();
  // Smaller z is nearer the camera: body at 0, filling at -0.02, glaze from -0.1, strews at -0.4,
  // injector mark at -0.5, decor at -0.6. Keep this order when adding parts.
  form->_coloredSprites = {MakeSprite("Body", &root->transform()),
                           MakeSprite("BodyShade", &root->transform(), {0, -0.1f, -0.01f})};
  form->_filling = MakeSprite("Filling", &root->transform(), {0, 0, -0.02f});
  kit::Sprite* inject = MakeSprite("Inject", &root->transform(), {0, 0.4f, -0.5f});
  inject->gameObject().SetActive(false);
  form->_inject = inject;

  for (int i = 0; i < glazeLayers; ++i) {
    const std::string layer = "Glaze" + std::to_string(i + 1);
    // Each layer sits 0.25 higher and 0.05 nearer than the one before, so the third is at y 0.5, z
    // -0.2. A seventh would reach the strews' depth of -0.4.
    kit::Sprite* glaze = MakeSprite(layer, &root->transform(), {0, 0.25f * static_cast<float>(i), -0.1f - 0.05f * static_cast<float>(i)}, 0);
    kit::Sprite* shine = MakeSprite(layer + "Shine", &glaze->transform(), {0.2f, 0.2f, -0.01f}, 0);
    factory::FactoryCakeGlaze record;
    record._coloredSprites = {glaze};
    record._showedSprites = {shine};
    form->_glazes.push_back(std::move(record));
  }

  GameObject* strews = MakeObject("Strews", &root->transform(), {0, 0.3f, -0.4f});
  for (int i = 0; i < kStrewPieces; ++i) {
    // Pieces spread from x -1 to 1 in steps of 0.4, with every second one raised by 0.15 to break
    // up the row.
    kit::Sprite* strew = MakeSprite("Strew" + std::to_string(i + 1), &strews->transform(),
                                    {-1.0f + 0.4f * static_cast<float>(i), 0.15f * static_cast<float>(i % 2), 0}, 0);
    strew->collection = kStrewsCollection;
    form->_strews.emplace_back(strew);
  }

  form->_decorParent = MakeObject("DecorParent", &root->transform(), {0, 0, -0.6f});
  for (int i = 0; i < kDecorAnchors; ++i)
    form->_decorPreviewWp.emplace_back(MakeObject("DecorWp" + std::to_string(i + 1), &root->transform(),
                                                  {-0.7f + 0.7f * static_cast<float>(i), 0.5f, -0.6f}));

  // The collider has an object of its own, so the form can handle it apart from the sprites.
  GameObject* colliderRoot = MakeObject("ColliderRoot", &root->transform());
  auto* outline = colliderRoot->AddComponent<engine::MeshCollider>();
  outline->SetOutline(shape.outline);
  form->_collider = outline;
  form->_colliderRoot = colliderRoot;
  form->_furnaceScale = shape.furnaceScale;
  return root;
}

}  // namespace

void RegisterFactoryForms() {
  for (const auto& row : factory::AppCommonData::FormsDictionary().Rows()) {
    const std::string name = row._description;
    const int layers = row.GlazeLayersCount();
    const FormShape shape = ShapeOf(row.Id());
    // The lambda takes copies of name, layers and shape, since these locals are gone by the time a
    // form is built.
    engine::Templates::Register(row.ResourcesPath(), engine::Template{name, [name, layers, shape](Transform* parent) {
                                                                        return BuildForm(name, layers, shape, parent);
                                                                      }});
  }
}

}  // namespace content
