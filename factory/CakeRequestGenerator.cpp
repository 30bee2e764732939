/*
 * Builds a display cake by picking table ids at random, looking up their rows and applying them to
 * a fresh copy of a form template. The start hook runs one full draw, in which the dough colour
 * comes first and the parts of the copy follow. The form and the dough row stay in fields, so a
 * later colour change acts on the form last drawn. A failed lookup skips the part that needs it.
 */
#include "factory/CakeRequestGenerator.h"

#include "core/GameObjectExtensions.h"
#include "core/KitExtensions.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "factory/AppCommonData.h"
#include "factory/FactoryCakeForm.h"
#include "factory/FactoryCakeGlaze.h"
#include "factory/FactoryColorsDictionary.h"
#include "factory/FactoryColorsId.h"
#include "factory/FactoryFormsDictionary.h"
#include "factory/FactoryFormsId.h"
#include "factory/FactoryStrewsId.h"
#include "kit/Sprite.h"

namespace factory {
namespace {

// Every draw ignores the catalogue; `none` (and the plain dough) are never drawn.
int RandomColorId() {
  // The upper bound is exclusive, so the draw depends on the enum order: red first, none after the
  // last real colour.
  return engine::Random::Range(static_cast<int>(FactoryColorsId::red), static_cast<int>(FactoryColorsId::none));
}

const FactoryColorData* BakedColor(int colorId) {
  return AppCommonData::ColorsDictionary().GetColor(static_cast<int>(FactoryColorsSet::bakedDough), colorId);
}

}  // namespace

void CakeRequestGenerator::Start() { GenerateRequest(); }

FactoryCakeForm* CakeRequestGenerator::DoughForm() {
  // Searches the children only while no live form is held, so the search runs again after the held
  // one is destroyed.
  if (!_doughForm) _doughForm = gameObject().GetComponentInChildren<FactoryCakeForm>();
  return _doughForm.get();
}

void CakeRequestGenerator::SetDoughForm(FactoryCakeForm* form) { _doughForm = form; }

void CakeRequestGenerator::GenerateRequest() {
  _currentColorId = RandomColorId();
  // Set before the form is looked up, so DoughColor() reports the new draw even when the method
  // returns early.
  _doughColor = BakedColor(_currentColorId);

  const int formId =
      engine::Random::Range(static_cast<int>(FactoryFormsId::Car), static_cast<int>(FactoryFormsId::none));
  const FactoryFormData* row = AppCommonData::FormsDictionary().GetForm(formId);
  const engine::Template* formTemplate = row ? engine::Templates::Find(row->ResourcesPath()) : nullptr;
  // The tables have logged a missing row or template; the cake stays as it is.
  if (!formTemplate) return;
  engine::GameObject* copy = engine::Instantiate(*formTemplate, &transform());
  core::GameObjectExtensions::SetLayerRecursively(*copy, kFormLayer);
  copy->transform().SetLocalPosition({0, 0, 0});
  copy->transform().SetLocalScale({_scale, _scale, 1});
  // Left where it is: moving this object under the form's collider root would put it
  // inside its own child, and the display cake is complete without it.
  FactoryCakeForm* form = copy->GetComponent<FactoryCakeForm>();
  _doughForm = form;
  if (!form) return;
  if (_doughColor) form->SetDoughColor(_doughColor->Color(), 0);

  if (const FactoryColorData* filling = BakedColor(RandomColorId())) form->SetFillingColor(filling->Color(), 1.0f);
  if (kit::Sprite* inject = form->Inject()) core::KitExtensions::SetAlpha(*inject, 0, 0.2f);

  _glazes.clear();
  for (FactoryCakeGlaze& glaze : form->Glazes()) _glazes.push_back(&glaze);
  // Each glaze gets its own draw, so two glazes may differ or match.
  for (FactoryCakeGlaze* glaze : _glazes)
    if (const FactoryColorData* color = BakedColor(RandomColorId())) glaze->SetColor(color->Color(), 0.01f);

  form->ShowStrew(engine::Random::Range(static_cast<int>(FactoryStrewsId::nuts), static_cast<int>(FactoryStrewsId::none)),
                  0);
}

void CakeRequestGenerator::ChangeColor(FactoryColorsSet set, int colorId, float time) {
  // Stored even when the lookup fails, so an unknown id leaves DoughColor() null while the form
  // keeps its old colour.
  _doughColor = AppCommonData::ColorsDictionary().GetColor(static_cast<int>(set), colorId);
  if (!_doughColor) return;
  if (FactoryCakeForm* form = DoughForm()) form->SetDoughColor(_doughColor->Color(), time);
}

}  // namespace factory
