/*
 * Refuses clicks while not interactable or inactive; otherwise traces first, then raises onClick.
 */
#include "canvas/Button.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace canvas {

bool Button::Click() {
  if (!interactable || !isActiveAndEnabled()) return false;
  engine::Log::Trace("ui", "canvas button " + gameObject().name);
  onClick.Raise();
  return true;
}

}  // namespace canvas
