/*
 * Compares the running build type with the element's own on enable; Inject must have run before
 * that.
 */
#include "core/BuildTypeVersionElement.h"

#include "di/Container.h"
#include "engine/GameObject.h"

namespace core {

void BuildTypeVersionElement::Inject(di::Container& c) { _contentService = &c.Resolve<IContentService>(); }

void BuildTypeVersionElement::OnEnable() {
  if (_contentService->BuildType() != _buildType) gameObject().SetActive(false);
}

}  // namespace core
