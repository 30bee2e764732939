/*
 * Builds one debug button per popup id; a tap shows that popup with its default arguments, if some
 * are registered, and then hides the debug panel.
 */
#include "services/PopupsDebugModule.h"

#include "core/EnumUtil.h"
#include "di/Container.h"
#include "services/DebugPanel.h"
#include "services/PopupsDefaultParams.h"
#include "ui/PopupId.h"
#include "ui/PopupManager.h"

namespace services {

void PopupsDebugModule::Inject(di::Container& c) {
  AbstractDebugModule::Inject(c);
  _popupManager = c.TryResolve<ui::PopupManager>();
  _defaultParams = c.TryResolve<PopupsDefaultParams>();
}

void PopupsDebugModule::InitInner() {
  for (ui::PopupId id : core::EnumUtil::GetValues<ui::PopupId>()) {
    CreateButton(ui::PopupIdName(id), [this, id] {
      // Filled by copy, so the registered defaults survive for the next tap, and find adds no
      // entry for an id without them.
      ui::PopupArgs args;
      if (_defaultParams)
        if (auto it = _defaultParams->Params.find(id); it != _defaultParams->Params.end()) args = it->second;
      if (_popupManager) _popupManager->ShowPopup(id, {}, std::move(args));
      if (DebugPanel* panel = debugPanel()) panel->SetState(false);
    });
  }
}

}  // namespace services
