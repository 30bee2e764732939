/*
 * Turns a popup id into a screen in two steps: GetPopupData finds the table row, and Create copies
 * the row's template through the injected container under the manager. Inject has to run before
 * Initialize, which registers the factory with the manager found there. The row and template
 * lookups are separate from Create, so a caller can check an id without making anything.
 */
#include "ui/PopupFactory.h"

#include "di/Container.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "ui/AbstractPopupScreen.h"
#include "ui/PopupManager.h"
#include "ui/PopupsConfigLoader.h"

namespace ui {

PopupFactory::PopupFactory() : _data(PopupsConfigLoader::LoadConfig()) {}

PopupFactory::~PopupFactory() {
  // The manager outlives every scene; it must not keep a factory whose container has gone.
  if (PopupManager* m = _popupManager.get()) m->UnregisterFactory(this);
}

void PopupFactory::Inject(di::Container& c) {
  _diContainer = &c;
  _popupManager = &c.Resolve<PopupManager>();
}

void PopupFactory::Initialize() {
  if (PopupManager* m = _popupManager.get()) m->RegisterFactory(this);
}

const PopupData* PopupFactory::GetPopupData(PopupId id) const {
  for (const PopupData& row : _data)
    if (row.PopupId == id) return &row;
  engine::Log::Warning("Popup with id: " + PopupIdName(id) + " not found in dictionary");
  return nullptr;
}

void PopupFactory::WarnNoScreen(const PopupData& row) const {
  engine::Log::Warning("Popup with id: " + PopupIdName(row.PopupId) +
                       " AbstractPopupScreen component not found with path: " + row.ResourcesPath);
}

const engine::Template* PopupFactory::FindTemplate(const PopupData& row) const {
  if (engine::Templates::Has(row.ResourcesPath)) return engine::Templates::Find(row.ResourcesPath);
  WarnNoScreen(row);
  return nullptr;
}

AbstractPopupScreen* PopupFactory::Create(const PopupData& data, const PopupArgs& args) {
  const engine::Template* t = FindTemplate(data);
  PopupManager* manager = _popupManager.get();
  // Also null before Inject has run or once the manager has gone.
  if (!t || !_diContainer || !manager) return nullptr;
  engine::GameObject* go = args.Instantiate(*_diContainer, *t, &manager->transform());
  AbstractPopupScreen* screen = go ? go->GetComponentInChildren<AbstractPopupScreen>(true) : nullptr;
  if (!screen) {
    WarnNoScreen(data);
    // The copy already exists at this point, so one without a screen is destroyed instead of being
    // left under the manager.
    if (go) engine::Destroy(go);
  }
  return screen;
}

}  // namespace ui
