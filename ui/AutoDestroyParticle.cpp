/*
 * Schedules the removal of its own object at start, or logs a warning and leaves the object in
 * place when it has no particle system.
 */
#include "ui/AutoDestroyParticle.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "media/ParticleSystem.h"

namespace ui {

void AutoDestroyParticle::Start() {
  auto* particles = gameObject().GetComponent<engine::ParticleSystem>();
  if (!particles) {
    engine::Log::Warning("AutoDestroyParticle without a particle system on " + gameObject().name);
    return;
  }
  // A duration of 2 and a start lifetime of 1.5 give a delay of 3.5.
  Invoke("Destroy", particles->duration + particles->startLifetime, [this] { engine::Destroy(&gameObject()); });
}

}  // namespace ui
