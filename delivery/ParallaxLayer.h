#pragma once
#include <string>
#include <vector>

#include "delivery/ParallaxChunkData.h"
#include "engine/Object.h"

namespace engine {
class Camera;
}

namespace delivery {

/// One strip of the background: its pieces are placed end to end, shifted left, freed once
/// wholly left of the view and re-placed at random on the right. Pieces are never created
/// or destroyed here.
class ParallaxLayer {
 public:
  std::vector<ParallaxChunkData> chunks;
  /// Share of the speed; below 1 for distant layers.
  float speedCoef = 1;
  /// Named in the log when the layer runs out of pieces.
  std::string name = "ParallaxLayer";

  void SetCamera(engine::Camera* camera);
  /// Fills the view with pieces; stops with a log line when none is left.
  void Prewarm();
  /// Shifts the strip left by speedCoef times `distance`; at most one piece joins per call.
  void Move(float distance);

  ParallaxChunkData* FirstPart() { return Part(firstPart); }
  ParallaxChunkData* LastPart() { return Part(lastPart); }

 private:
  ParallaxChunkData* Part(int index) { return index >= 0 ? &chunks[static_cast<size_t>(index)] : nullptr; }
  /// A free piece at random; -1 (and the log line) when none is free.
  int PickFree();
  /// Puts a free piece at the strip's right end; false when none was free.
  bool Append();
  float CameraX() const;

  engine::Ref<engine::GameObject> cameraTR;
  float cameraScreenExtentsSizeX = 0;
  int firstPart = -1;
  int lastPart = -1;
};

}  // namespace delivery
