/*
 * Creates the debug widgets from templates found by resource path, in two ways. Labels and
 * separators are instantiated directly, from a template pointer kept after the first successful
 * lookup. Buttons and drop-downs go through the container given to Inject, so without it they come
 * back null.
 */
#include "services/DebugFactory.h"

#include "di/Container.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "services/DebugBaseButton.h"
#include "services/DebugBaseDropDown.h"
#include "services/DebugLabel.h"
#include "services/DebugModuleButton.h"
#include "services/DebugSeparatorLabel.h"

namespace services {

DebugLabel* DebugFactory::CreateLabel(const std::string& title, const std::string& text) {
  // Only a found template is kept: after a miss the pointer stays null and the next call looks
  // again.
  if (!_labelTemplate) _labelTemplate = engine::Templates::Find(LabelResourcesPath);
  if (!_labelTemplate) return nullptr;
  auto* label = engine::Instantiate(*_labelTemplate)->GetComponent<DebugLabel>();
  if (!label) return nullptr;
  label->SetTitle(title);
  label->SetText(text);
  return label;
}

DebugSeparatorLabel* DebugFactory::CreateSeparator(const std::string& title) {
  if (!_separatorTemplate) _separatorTemplate = engine::Templates::Find(SeparatorResourcesPath);
  if (!_separatorTemplate) return nullptr;
  auto* separator = engine::Instantiate(*_separatorTemplate)->GetComponent<DebugSeparatorLabel>();
  // The component can be missing from the copy, so the result may be null here too.
  if (separator) separator->SetTitle(title);
  return separator;
}

// Looks the path up on each call instead of keeping the template.
template <class T>
T* DebugFactory::CreateInjected(const char* path) {
  const engine::Template* t = engine::Templates::Find(path);
  if (!t || !_diContainer) return nullptr;
  return _diContainer->InstantiatePrefabForComponent<T>(*t, nullptr);
}

DebugModuleButton* DebugFactory::CreateModuleButton() { return CreateInjected<DebugModuleButton>(ModuleButtonResourcesPath); }
DebugBaseButton* DebugFactory::CreateBaseButton() { return CreateInjected<DebugBaseButton>(BaseButtonResourcesPath); }
DebugBaseDropDown* DebugFactory::CreateBaseDropDown() { return CreateInjected<DebugBaseDropDown>(BaseDropDownResourcesPath); }

}  // namespace services
