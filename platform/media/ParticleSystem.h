#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace engine {

/// A particle emitter. Headless it draws nothing and keeps its state: a play emits for
/// `duration`; a looping one goes on, a non-looping one stops emitting and finishes once
/// its last particles have lived `startLifetime` more. Time is scaled game time.
/// Playing on an inactive object does nothing; deactivating stops and clears it.
class ParticleSystem : public Behaviour {
 public:
  float duration = 5.0f;
  bool loop = true;
  float startLifetime = 5.0f;
  Color startColor = Color::white();
  /// Particles per second while emitting; kept for a front end.
  float emissionRate = 10.0f;
  float simulationSpeed = 1.0f;
  /// Plays each time the object becomes active.
  bool playOnAwake = true;

  /// Starts from the beginning unless already playing; with children, their systems too.
  void Play(bool withChildren = true);
  /// Stops emitting; isPlaying is false at once.
  void Stop(bool withChildren = true);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  /// Seconds into the current cycle of `duration`.
  double time() const { return time_; }

  /// Raised when a non-looping play finishes by itself (not on Stop or deactivation).
  Event<ParticleSystem&> stopped;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class MediaSystem;
  void PlaySelf();
  void StopSelf();
  void Advance(double seconds);

  bool playing_ = false;
  bool emitting_ = false;
  double time_ = 0;
  double total_ = 0;
};

}  // namespace engine
