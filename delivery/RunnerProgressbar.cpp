/*
 * Shows progress by stretching a line and sliding an icon, and displays the icons of the chosen
 * deliverer and client. Start has to run before UpdateProgressState has a visible effect, because
 * it takes the line's initial width as the full length, which is 0 until then. Missing choices are
 * written back to StaticData, so later readers get the same defaults as the icons.
 */
#include "delivery/RunnerProgressbar.h"

#include "delivery/ClientName.h"
#include "delivery/GnashlingController.h"
#include "delivery/ZindleName.h"
#include "factory/StaticData.h"

namespace delivery {

void RunnerProgressbar::Start() {
  if (engine::SpriteRenderer* line = _progressline.get()) _maxProgress = line->size.x;
  using factory::StaticData;
  if (!_choosenZindle.empty()) {
    // Hiding them first makes the result independent of which icons the scene left active.
    for (auto& icon : _choosenZindle)
      if (icon) icon->gameObject().SetActive(false);
    if (StaticData::Current().ChoosenZindle == core::ZindlesId::none) StaticData::Current().ChoosenZindle = core::ZindlesId::Oskett;
    if (StaticData::Current().ChoosenClient == core::ClientsId::none) StaticData::Current().ChoosenClient = core::ClientsId::Gnashlings;
    for (auto& icon : _choosenZindle)
      if (icon && icon->ZindlesId() == StaticData::Current().ChoosenZindle) icon->gameObject().SetActive(true);
  }
  if (!_choosenClient.empty()) {
    for (auto& icon : _choosenClient)
      if (icon) icon->gameObject().SetActive(false);
    if (StaticData::Current().ChoosenClient == core::ClientsId::none) StaticData::Current().ChoosenClient = core::ClientsId::Gnashlings;
    for (auto& icon : _choosenClient) {
      if (!icon || icon->ClientsId() != StaticData::Current().ChoosenClient) continue;
      icon->gameObject().SetActive(true);
      if (icon->ClientsId() != core::ClientsId::Gnashlings) continue;
      if (StaticData::Current().GnashlingId == core::GnashlingsId::none) StaticData::Current().GnashlingId = core::GnashlingsId::red;
      // Inactive faces are included in the search, since the wanted one may be hidden at this
      // point.
      for (GnashlingController* face : icon->gameObject().GetComponentsInChildren<GnashlingController>(true))
        face->gameObject().SetActive(face->GnashlingId() == StaticData::Current().GnashlingId);
    }
  }
}

void RunnerProgressbar::UpdateProgressState(float value) {
  _value = value;
  if (engine::SpriteRenderer* line = _progressline.get()) line->size = {_maxProgress * value, line->size.y};
  if (engine::GameObject* icon = _movedIcon.get()) {
    engine::Vector3 p = icon->transform().localPosition();
    // Twice the line's width, as the bar is drawn.
    p.x = _maxProgress * value * 2;
    icon->transform().SetLocalPosition(p);
  }
}

}  // namespace delivery
