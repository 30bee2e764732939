/*
 * Applies colours, strews, decor and layer moves to the sprites of one cake form. Sprite refs that
 * are unset are passed over, and glaze calls go through Layer, which checks the index before the
 * work is handed to that layer's own object. Strew sprites and preview anchors are drawn at
 * random, so two previews of one order can look different.
 */
#include "factory/FactoryCakeForm.h"

#include <string>

#include "factory/AppCommonData.h"
#include "core/KitExtensions.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "factory/FactoryStrewsDictionary.h"
#include "kit/Sprite.h"
#include "physics/Collider.h"

namespace factory {

void FactoryCakeForm::SetDoughColor(engine::Color color, float time) {
  for (auto& sprite : _coloredSprites)
    if (kit::Sprite* s = sprite.get()) core::KitExtensions::SetColor(*s, color, time);
}

void FactoryCakeForm::SetFillingColor(engine::Color color, float time) {
  if (kit::Sprite* s = _filling.get()) core::KitExtensions::SetColor(*s, color, time);
}

FactoryCakeGlaze* FactoryCakeForm::Layer(int index) {
  // With three layers the indices 0 to 2 pass; -1 and 3 are logged and give null, which the
  // callers skip.
  if (index < 0 || index >= static_cast<int>(_glazes.size())) {
    engine::Log::Warning("Form " + gameObject().name + " has no glaze layer " + std::to_string(index));
    return nullptr;
  }
  return &_glazes[static_cast<size_t>(index)];
}

void FactoryCakeForm::SetGlazeLayerColor(int layerId, engine::Color color, float time) {
  if (FactoryCakeGlaze* layer = Layer(layerId)) layer->SetColor(color, time);
}

void FactoryCakeForm::ShowStrew(int strewId, float time) {
  const FactoryStrewData* strew = factory::AppCommonData::StrewDictionary().GetStrew(strewId);
  if (!strew || strew->SpriteIds().empty()) return;  // the table has said so
  const auto& ids = strew->SpriteIds();
  for (auto& sprite : _strews) {
    kit::Sprite* s = sprite.get();
    if (!s) continue;
    // Picked anew for each sprite, so one strew can mix its ids. An empty list has been turned
    // away above, so there is always an id to pick.
    s->SetSprite(ids[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))]);
    core::KitExtensions::SetAlpha(*s, 1, time);
  }
}

void FactoryCakeForm::HideStrew(float time) {
  for (auto& sprite : _strews)
    if (kit::Sprite* s = sprite.get()) core::KitExtensions::SetAlpha(*s, 0, time);
}

void FactoryCakeForm::AddPreviewDecor(engine::Transform& decor) {
  // Anchors that no longer exist go first, so the pick below cannot land on an empty ref.
  std::erase_if(_decorPreviewWp, [](const engine::Ref<engine::GameObject>& wp) { return !wp; });
  engine::GameObject* anchor = nullptr;
  if (!_decorPreviewWp.empty()) {
    const auto i = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_decorPreviewWp.size())));
    anchor = _decorPreviewWp[i].get();
    // Taken out so no second piece lands here: with two anchors, the third piece goes to the
    // fallback.
    _decorPreviewWp.erase(_decorPreviewWp.begin() + static_cast<std::ptrdiff_t>(i));
  } else {
    engine::Log::Warning("Form " + gameObject().name + " has no free decor anchor; " + decor.gameObject().name +
                         " sits at its decor parent");
    anchor = _decorParent ? _decorParent.get() : &gameObject();
  }
  decor.SetParent(&anchor->transform(), false);
  decor.SetLocalPosition({});
  decor.SetLocalScale({1, 1, 1});
  if (auto* collider = decor.gameObject().GetComponent<engine::Collider>()) collider->SetEnabled(false);
}

void FactoryCakeForm::SetNearPosition(int index) {
  if (FactoryCakeGlaze* layer = Layer(index)) layer->SetNearPosition();
}

void FactoryCakeForm::ReturnStartPosition(int index) {
  if (FactoryCakeGlaze* layer = Layer(index)) layer->ReturnStartPosition();
}

}  // namespace factory
