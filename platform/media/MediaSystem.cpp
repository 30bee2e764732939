/*
 * Steps tracked objects by the frame's delta time from two phase hooks, dropping dead references
 * first. Disabled animators stay listed but are skipped.
 */
#include "media/MediaSystem.h"

namespace engine {

MediaSystem::MediaSystem(World& world) : world_(world) {
  world_.AddPhaseHook(FramePhase::Dispatch, [this] { StepPlayback(); });
  world_.AddPhaseHook(FramePhase::Update, [this] { StepAnimators(); });
}

// Handlers of the events raised below may add players or destroy them: walk copies.
void MediaSystem::StepAnimators() {
  Prune(animators_);
  double dt = world_.time().deltaTime;
  std::vector<Ref<Animator>> now = animators_;
  for (const auto& r : now)
    if (Animator* a = r.get(); a && a->isActiveAndEnabled()) a->Advance(dt);
}

void MediaSystem::StepPlayback() {
  Prune(particles_);
  Prune(videos_);
  double dt = world_.time().deltaTime;
  std::vector<Ref<ParticleSystem>> ps = particles_;
  for (const auto& r : ps)
    if (ParticleSystem* p = r.get()) p->Advance(dt);
  // Copied after the particle systems have stepped, so a video player tracked by one of their
  // handlers still steps this frame.
  std::vector<Ref<VideoPlayer>> vs = videos_;
  for (const auto& r : vs)
    if (VideoPlayer* v = r.get()) v->Advance(dt);
}

}  // namespace engine
