/*
 * Makes one debug button per LevelId value, labelled with the level's name. A press starts loading
 * that level and then switches the panel off; without a level changer it only does the latter.
 */
#include "services/ScenesDebugModule.h"

#include "core/EnumUtil.h"
#include "core/LevelChanger.h"
#include "core/LevelId.h"
#include "di/Container.h"
#include "services/DebugPanel.h"

namespace services {

void ScenesDebugModule::Inject(di::Container& c) {
  AbstractDebugModule::Inject(c);
  _levelChanger = c.TryResolve<core::LevelChanger>();
}

void ScenesDebugModule::InitInner() {
  for (core::LevelId level : core::EnumUtil::GetValues<core::LevelId>()) {
    CreateButton(core::LevelIdName(level), [this, level] {
      if (_levelChanger) _levelChanger->StartLoadLevel(level, false);
      if (DebugPanel* panel = debugPanel()) panel->SetState(false);
    });
  }
}

}  // namespace services
