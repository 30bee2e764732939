/*
 * Shows a client's state purely by switching authored objects on and off.
 */
#include "delivery/EndGameCharsIcons.h"

#include "delivery/GnashlingController.h"
#include "factory/StaticData.h"

namespace delivery {

void EndGameCharsIcons::Start() {
  if (_clientId != core::ClientsId::Gnashlings) return;
  // Exactly the faces whose id matches the stored one stay on, so with no match they are all
  // hidden. Other clients' icons return above, untouched.
  for (GnashlingController* face : gameObject().GetComponentsInChildren<GnashlingController>())
    face->gameObject().SetActive(face->GnashlingId() == factory::StaticData::Current().GnashlingId);
}

void EndGameCharsIcons::SetClientRequestState(bool complete) {
  for (auto& face : _sadFace)
    if (face) face->SetActive(!complete);
  for (auto& face : _happyFace)
    if (face) face->SetActive(complete);
  if (_iconComplete) _iconComplete->SetActive(complete);
}

}  // namespace delivery
