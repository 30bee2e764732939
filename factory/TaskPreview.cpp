/*
 * Builds a small cake out of template copies and dresses it to show an order up to a chosen phase.
 * The generator creates the root, copies the plain dough and the ordered form under it, and passes
 * both to `Init`, which must run before a fill because it sets up the phase table. A fill then
 * runs one setter per shown phase, telling it to show or hide its part, so the same preview can
 * move forwards or backwards. The setters read the shared order and change the form copy, the
 * dough sprites and the decor copies.
 */
#include "factory/TaskPreview.h"

#include <algorithm>
#include <string>

#include "factory/AppCommonData.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "factory/DecorStepData.h"
#include "factory/DoughColorStepData.h"
#include "factory/DoughFormStepData.h"
#include "factory/FactoryCakeForm.h"
#include "factory/FactoryColorsDictionary.h"
#include "factory/FactoryColorsSet.h"
#include "factory/FactoryDecorDictionary.h"
#include "factory/FactoryFormsDictionary.h"
#include "factory/FactoryPanelPartDecor.h"
#include "factory/FillingStepData.h"
#include "factory/GlazeStepData.h"
#include "factory/StrewStepData.h"
#include "factory/TaskGenerator.h"
#include "kit/Sprite.h"
#include "physics/Collider.h"

namespace factory {

namespace {

// What a preview shows for parts the order has not reached yet.
const engine::Color kHidden(1, 1, 1, 0);

const FactoryColorData* ColorRow(int set, int id) { return factory::AppCommonData::ColorsDictionary().GetColor(set, id); }

// A plain copy of the form's template under the parent; null (logged) when it is missing.
engine::GameObject* CopyForm(int formId, engine::Transform& parent) {
  const FactoryFormData* row = factory::AppCommonData::FormsDictionary().GetForm(formId);
  const engine::Template* prefab = row ? engine::Templates::Find(row->ResourcesPath()) : nullptr;
  if (!prefab) {
    engine::Log::Error("An order preview has no template for form " + std::to_string(formId));
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(*prefab, &parent);
  // Both copies sit at the root's origin at scale 1, so swapping one for the other keeps the cake
  // in place.
  copy->transform().SetLocalPosition({});
  copy->transform().SetLocalScale({1, 1, 1});
  return copy;
}

}  // namespace

TaskPreview* TaskGenerator::GetTaskPreview(std::shared_ptr<const TaskData> task) const {
  engine::GameObject* root = engine::GameObject::Create("taskPreview");
  auto* preview = root->AddComponent<TaskPreview>();
  engine::GameObject* dough = CopyForm(static_cast<int>(FactoryFormsId::Dough), root->transform());
  engine::GameObject* form = nullptr;
  if (const auto* step = task ? task->GetStepData<DoughFormStepData>(FactoryGamePhase::doughForm) : nullptr)
    form = CopyForm(step->FormId, root->transform());
  else
    engine::Log::Error("An order without a form step is previewed as plain dough");
  return preview->Init(std::move(task), dough, form);
}

TaskPreview* TaskPreview::Init(std::shared_ptr<const TaskData> task, engine::GameObject* dough, engine::GameObject* form) {
  _task = std::move(task);
  _dough = dough;
  _form = form;
  _doughSprites.clear();
  if (dough)
    for (kit::Sprite* sprite : dough->GetComponentsInChildren<kit::Sprite>(true)) _doughSprites.emplace_back(sprite);
  // Null without a form copy; the filling, glaze and strew setters then return early, while the
  // plain dough can still be coloured.
  _cakeForm = form ? form->GetComponent<FactoryCakeForm>() : nullptr;
  _actions = {{FactoryGamePhase::doughColor, &TaskPreview::SetDoughColor},
              {FactoryGamePhase::doughForm, &TaskPreview::SetDoughForm},
              {FactoryGamePhase::filling, &TaskPreview::SetFillingColor},
              {FactoryGamePhase::glaze, &TaskPreview::SetGlazeColor},
              {FactoryGamePhase::strew, &TaskPreview::SetStrew},
              {FactoryGamePhase::decor, &TaskPreview::SetDecor}};
  return this;
}

TaskPreview* TaskPreview::FillingToPhase(FactoryGamePhase phase) {
  // Phases such as `baking` have no picture of their own, so the preview keeps its last look.
  if (std::find(Phases.begin(), Phases.end(), phase) == Phases.end()) return nullptr;
  // Every setter runs on every fill, and the comparison relies on the enum's values rising in run
  // order. Filling to `glaze` passes true for dough colour, form, filling and glaze, and false for
  // strew and decor. The colliders come afterwards because the decor setter may have just made new
  // copies.
  for (FactoryGamePhase p : Phases)
    if (auto it = _actions.find(p); it != _actions.end())
      (this->*(it->second))(p, static_cast<int>(phase) >= static_cast<int>(p));
  // A preview is a picture: the copies' colliders (the form's outline, the decor's) would
  // take the touches meant for the button it is drawn on.
  for (engine::Collider* collider : gameObject().GetComponentsInChildren<engine::Collider>(true)) collider->SetEnabled(false);
  return this;
}

void TaskPreview::SetDoughColor(FactoryGamePhase, bool enabled) {
  // The idle colour is the starting value, used before the colour phase and for an order without a
  // dough colour step.
  int set = static_cast<int>(FactoryColorsSet::dough), id = DoughColorStepData::IdleColorId;
  if (const auto* step = _task ? _task->GetStepData<DoughColorStepData>(FactoryGamePhase::doughColor) : nullptr;
      enabled && step) {
    set = step->ColorSet;
    id = step->ColorId;
  }
  const FactoryColorData* row = ColorRow(set, id);
  if (!row) return;
  // Form and plain dough get the same colour, so it does not jump when the form replaces the
  // dough.
  if (FactoryCakeForm* form = _cakeForm.get()) form->SetDoughColor(row->Color(), 0);
  for (auto& sprite : _doughSprites)
    if (kit::Sprite* s = sprite.get()) s->color = row->Color();
}

void TaskPreview::SetDoughForm(FactoryGamePhase, bool enabled) {
  // Without a form copy the plain dough stays in view.
  engine::GameObject* form = _form.get();
  // When both copies exist exactly one shows: the dough before the form phase, the form from then
  // on.
  if (engine::GameObject* dough = _dough.get()) dough->SetActive(!enabled || !form);
  if (form) form->SetActive(enabled);
}

void TaskPreview::SetFillingColor(FactoryGamePhase, bool enabled) {
  FactoryCakeForm* form = _cakeForm.get();
  if (!form) return;
  if (!enabled) {
    form->SetFillingColor(kHidden, 0);
    return;
  }
  if (const auto* step = _task ? _task->GetStepData<FillingStepData>(FactoryGamePhase::filling) : nullptr)
    if (const FactoryColorData* row = ColorRow(step->ColorSet, step->ColorId)) form->SetFillingColor(row->Color(), 0);
}

void TaskPreview::SetGlazeColor(FactoryGamePhase, bool enabled) {
  FactoryCakeForm* form = _cakeForm.get();
  const auto* step = _task ? _task->GetStepData<GlazeStepData>(FactoryGamePhase::glaze) : nullptr;
  if (!form || !step || !step->ColorIds) return;
  const auto& ids = *step->ColorIds;
  // The index is the layer number: ids {4, 2} paint layer 0 with colour 4 and layer 1 with colour
  // 2. An id without a colour row leaves its layer as it was.
  for (size_t i = 0; i < ids.size(); ++i) {
    if (!enabled) {
      form->SetGlazeLayerColor(static_cast<int>(i), kHidden, 0);
    } else if (const FactoryColorData* row = ColorRow(step->ColorSet, ids[i])) {
      form->SetGlazeLayerColor(static_cast<int>(i), row->Color(), 0);
    }
  }
}

void TaskPreview::SetStrew(FactoryGamePhase, bool enabled) {
  FactoryCakeForm* form = _cakeForm.get();
  if (!form) return;
  if (!enabled) {
    form->HideStrew(0);
    return;
  }
  if (const auto* step = _task ? _task->GetStepData<StrewStepData>(FactoryGamePhase::strew) : nullptr)
    form->ShowStrew(step->StrewId, 0);
}

void TaskPreview::SetDecor(FactoryGamePhase, bool enabled) {
  // Copies are hidden, not destroyed, so going back and forth reuses them; before the first decor
  // fill the list is empty and nothing happens.
  if (!enabled) {
    for (auto& decor : _decor)
      if (engine::GameObject* d = decor.get()) d->SetActive(false);
    return;
  }
  const auto* step = _task ? _task->GetStepData<DecorStepData>(FactoryGamePhase::decor) : nullptr;
  if (!step) return;
  // An id that occurs twice gives two copies. If no template was found the list stays empty, and
  // the next decor fill tries again.
  if (_decor.empty())
    for (int id : step->DecorIds) {
      const FactoryDecorData* row = factory::AppCommonData::DecorDictionary().GetDecor(id);
      const engine::Template* prefab = row ? engine::Templates::Find(row->ResourcesPath()) : nullptr;
      if (!prefab) continue;  // logged by the table or the registry
      engine::GameObject* copy = engine::Instantiate(*prefab, &transform());
      if (auto* piece = copy->GetComponentInChildren<FactoryPanelPartDecor>(true)) piece->SetIsRequestCopy(true);
      if (FactoryCakeForm* form = _cakeForm.get()) form->AddPreviewDecor(copy->transform());
      _decor.emplace_back(copy);
    }
  for (auto& decor : _decor)
    if (engine::GameObject* d = decor.get()) d->SetActive(true);
}

}  // namespace factory
