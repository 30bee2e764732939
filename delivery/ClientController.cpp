#include "delivery/ClientController.h"

#include "core/StaticData.h"
#include "delivery/GnashlingController.h"
#include "engine/GameObject.h"

namespace delivery {

engine::Transform* ClientController::CakeWP() {
  if (core::StaticData::ChoosenClient == ClientsId::Gnashlings) {
    for (GnashlingController* face : gameObject().GetComponentsInChildren<GnashlingController>())
      if (face->GnashlingId() == core::StaticData::GnashlingId) {
        if (engine::Transform* wp = face->CakeWP()) _cakeWP = &wp->gameObject();
        break;
      }
  }
  return _cakeWP ? &_cakeWP->transform() : nullptr;
}

}  // namespace delivery
