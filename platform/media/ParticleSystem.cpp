/*
 * Runs each play on two clocks that Advance moves: time_ is the position within the cycle, and
 * total_ is the time since the start, which decides when emission and the play end.
 */
#include "media/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "media/MediaSystem.h"

namespace engine {

namespace {
constexpr double kEndSlack = 1e-6;
}

void ParticleSystem::Play(bool withChildren) {
  if (!withChildren) {
    PlaySelf();
    return;
  }
  for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>()) p->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren) {
  if (!withChildren) {
    StopSelf();
    return;
  }
  for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true)) p->StopSelf();
}

void ParticleSystem::PlaySelf() {
  // A system that is already playing keeps its clocks, so a repeated Play does not restart it.
  if (playing_ || !isActiveAndEnabled()) return;
  playing_ = true;
  emitting_ = true;
  time_ = 0;
  total_ = 0;
  MediaSystem::Get().Track(*this);
}

void ParticleSystem::StopSelf() {
  playing_ = false;
  emitting_ = false;
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
  StopSelf();
  time_ = 0;
}

void ParticleSystem::Advance(double seconds) {
  if (!playing_) return;
  double step = seconds * std::max(0.0f, simulationSpeed);
  double d = std::max(0.0f, duration);
  total_ += step;
  if (loop) {
    time_ = d > 0 ? std::fmod(time_ + step, d) : 0.0;
    return;
  }
  time_ = std::min(total_, d);
  if (total_ >= d - kEndSlack) emitting_ = false;
  // With duration 5 and lifetime 5, emission ends at 5 s and the play at 10 s. playing_ is cleared
  // before the event so that a handler can start it again.
  if (total_ >= d + std::max(0.0f, startLifetime) - kEndSlack) {
    playing_ = false;
    stopped.Raise(*this);
  }
}

}  // namespace engine
