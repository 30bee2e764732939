/*
 * Finds where the cake goes. For the villains it takes the first face whose id matches the stored
 * one and keeps that point in _cakeWP; a matching face without a point leaves _cakeWP unchanged.
 */
#include "delivery/ClientController.h"

#include "delivery/GnashlingController.h"
#include "engine/GameObject.h"
#include "factory/StaticData.h"

namespace delivery {

engine::Transform* ClientController::CakeWP() {
  if (factory::StaticData::Current().ChoosenClient == core::ClientsId::Gnashlings) {
    for (GnashlingController* face : gameObject().GetComponentsInChildren<GnashlingController>())
      if (face->GnashlingId() == factory::StaticData::Current().GnashlingId) {
        if (engine::Transform* wp = face->CakeWP()) _cakeWP = &wp->gameObject();
        break;
      }
  }
  return _cakeWP ? &_cakeWP->transform() : nullptr;
}

}  // namespace delivery
