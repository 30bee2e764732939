/*
 * Start reads the content service that Inject stored, so injection must come first; a later unlock
 * does not move the object.
 */
#include "core/FreeVersionElementMover.h"

#include "di/Container.h"
#include "engine/Transform.h"

namespace core {

void FreeVersionElementMover::Inject(di::Container& c) { _contentService = &c.Resolve<IContentService>(); }

void FreeVersionElementMover::Start() {
  if (!_contentService->AdsEnabled() || _contentService->IsUnlockAll()) transform().SetLocalPosition(_fullVersionPos);
}

}  // namespace core
