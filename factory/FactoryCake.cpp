/*
 * Takes the cake from a loose dough piece to a formed, filled and strewn one. DoughFormed is the
 * turning point: it swaps in a form object and hangs the cake under it, and colouring, filling,
 * strewing and the collider then work through that form. Colour and filling scale are kept on the
 * cake, so a form that comes in later takes them over.
 */
#include "factory/FactoryCake.h"

#include <algorithm>
#include <string>

#include "core/KitExtensions.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "factory/FactoryCakeForm.h"
#include "factory/FactoryColorsDictionary.h"
#include "factory/FactoryColorsId.h"
#include "factory/FactoryColorsSet.h"
#include "factory/FactoryFormsDictionary.h"
#include "factory/FactoryGameConroller.h"
#include "kit/Sprite.h"
#include "physics/Collider.h"
#include "tween/Shortcuts.h"

namespace factory {

void FactoryCake::Awake() { *_instance = this; }

bool FactoryCake::Compare(FactoryGamePhase id) {
  FactoryGameConroller* controller = FactoryGameConroller::Instance();
  // No controller or no running phase means false, so no item is taken then.
  FactoryGamePhaseBehavior* phase = controller ? controller->CurrentPhase() : nullptr;
  return phase && phase->Phase() == id;
}

FactoryCakeForm* FactoryCake::DoughForm() {
  if (!_doughForm) _doughForm = gameObject().GetComponentInChildren<FactoryCakeForm>(true);
  return _doughForm.get();
}

void FactoryCake::ChangeColor(int colorSet, int colorId, float time) {
  const FactoryColorData* row = FactoryGameConroller::ColorsDictionary().GetColor(colorSet, colorId);
  if (!row) return;  // the table has said so; the cake keeps its colours
  // Points into the colour table without copying, so the row must stay in place as long as the
  // cake holds it.
  _doughColor = row;
  const engine::Color color = row->Color();
  for (auto& sprite : _doughSprites)
    if (kit::Sprite* s = sprite.get()) core::KitExtensions::SetColor(*s, color, time);
  if (FactoryCakeForm* form = DoughForm()) form->SetDoughColor(color, time);
}

void FactoryCake::DoughMixed() {
  ChangeColor(static_cast<int>(FactoryColorsSet::dough), static_cast<int>(FactoryColorsId::white), 1);
}

void FactoryCake::DoughFormed(int formId) {
  engine::GameObject* root = _doughRootTransform.get();
  const FactoryFormData* row = FactoryGameConroller::FormsDictionary().GetForm(formId);
  const engine::Template* prefab = row ? engine::Templates::Find(row->ResourcesPath()) : nullptr;
  // Root and template are checked before anything is touched, and the copy's component just after,
  // so a failed call leaves piece, form and scale as they were.
  if (!root || !prefab) {
    engine::Log::Error("The cake cannot take form " + std::to_string(formId) +
                       (root ? ": no template" : ": it has no dough root") + "; it stays as it is");
    return;
  }
  engine::GameObject* copy = engine::Instantiate(*prefab, &root->transform());
  FactoryCakeForm* form = copy ? copy->GetComponent<FactoryCakeForm>() : nullptr;
  if (!form) {
    engine::Log::Error("The form template " + row->ResourcesPath() + " has no FactoryCakeForm; the cake stays as it is");
    if (copy) engine::Destroy(copy);
    return;
  }

  engine::Vector3 p = root->transform().localPosition();
  root->transform().SetLocalPosition({0, p.y, p.z});
  if (engine::GameObject* piece = _doughPiece.get()) engine::Destroy(piece);
  // The cake hangs under the old form; it moves to the new one below, before the flush.
  if (FactoryCakeForm* old = DoughForm(); old && old != form) engine::Destroy(&old->gameObject());

  copy->transform().SetLocalPosition({});
  copy->transform().SetLocalScale({_scale, _scale, 1});
  // Set only now, because the DoughForm call above had to find the old form.
  _doughForm = form;
  // The new copy wears its template's colours, so the last dough colour is put on at once.
  if (_doughColor) form->SetDoughColor(_doughColor->Color(), 0);

  engine::GameObject* colliderRoot = form->ColliderRoot() ? form->ColliderRoot() : copy;
  transform().SetParent(&colliderRoot->transform(), false);
  transform().SetLocalScale({1, 1, 1});
  transform().SetLocalPosition({});
}

void FactoryCake::Filling() {
  FactoryCakeForm* form = DoughForm();
  if (_scale == MaxFillingScale) {
    if (form) tween::Scale(form->transform(), engine::Vector3{1.1f, 1.1f, 1}, 0.35f).SetLoops(2, tween::LoopType::Yoyo);
    return;
  }
  // From 0.8 the first call reaches 1.0, held there by the clamp, so the exact comparison above
  // sends the next call to the pulse: up to 1.1 and back, 0.35 seconds each way.
  _scale = std::clamp(_scale + StepFillingScale, StartFillingScale, MaxFillingScale);
  if (form) tween::Scale(form->transform(), engine::Vector3{_scale, _scale, 1}, 0.5f);
}

void FactoryCake::Strewing(int strewId) { StartRoutine(StrewingRoutine(strewId)); }

engine::Routine FactoryCake::StrewingRoutine(int strewId) {
  FactoryCakeForm* form = DoughForm();
  if (!form) {
    engine::Log::Warning("The cake has no form to strew");
    co_return;
  }
  // A form may be replaced during the wait, so it is held by ref and tested again before the new
  // strew is shown.
  engine::Ref<FactoryCakeForm> keep = form;
  if (_isStrewed) {
    form->HideStrew(StrewFadeTime);
    co_await engine::WaitForSeconds(StrewFadeTime);
    if (!keep) co_return;
    keep->ShowStrew(strewId, StrewFadeTime);
    co_await engine::WaitForSeconds(StrewFadeTime);
  } else {
    _isStrewed = true;
    form->ShowStrew(strewId, StrewFadeTime);
    co_await engine::WaitForSeconds(StrewFadeTime);
  }
}

void FactoryCake::ChangeColliders() {
  FactoryCakeForm* form = DoughForm();
  engine::MeshCollider* outline = form ? form->Collider() : nullptr;
  if (!outline) {
    engine::Log::Warning("The cake has no form outline to take; it keeps its collider");
    return;
  }
  // Reached only once an outline is known, so the box is not switched off without a replacement.
  if (auto* box = gameObject().GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  auto* mesh = gameObject().GetComponent<engine::MeshCollider>();
  if (!mesh) mesh = gameObject().AddComponent<engine::MeshCollider>();
  mesh->SetOutline(outline->points(), outline->depth());
}

}  // namespace factory
