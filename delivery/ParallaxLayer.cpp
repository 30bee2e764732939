/*
 * Keeps a strip of reused pieces covering the camera's view. Prewarm lays the strip from the
 * view's left edge; Move then shifts it, frees what has left the view and extends the right end.
 * Both rely on SetCamera for the view's width, and Move does nothing until Prewarm has placed a
 * piece.
 */
#include "delivery/ParallaxLayer.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "physics/Camera.h"

namespace delivery {

void ParallaxLayer::SetCamera(engine::Camera* camera) {
  if (!camera) return;
  cameraTR = &camera->gameObject();
  cameraScreenExtentsSizeX = camera->halfWidth() * 2;
}

float ParallaxLayer::CameraX() const { return cameraTR ? cameraTR->transform().position().x : 0; }

int ParallaxLayer::PickFree() {
  std::vector<int> free;
  // Entries without an object are passed over, so callers can use the picked piece's transform
  // unchecked.
  for (size_t i = 0; i < chunks.size(); ++i)
    if (!chunks[i].IsBussy && chunks[i].transform()) free.push_back(static_cast<int>(i));
  if (free.empty()) {
    engine::Log::Warning("Not enouth layers (" + name + ")");
    return -1;
  }
  return free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
}

bool ParallaxLayer::Append() {
  const int picked = PickFree();
  if (picked < 0) return false;
  // Needs a strip already begun: lastPart must be a valid index, which Prewarm and Move ensure
  // before calling.
  ParallaxChunkData& last = chunks[static_cast<size_t>(lastPart)];
  const engine::Vector3 strip = FirstPart()->transform()->position();
  ParallaxChunkData& piece = chunks[static_cast<size_t>(picked)];
  piece.transform()->SetPosition({last.transform()->position().x + last.lenght, strip.y, strip.z});
  piece.IsBussy = true;
  lastPart = picked;
  return true;
}

void ParallaxLayer::Prewarm() {
  const float half = cameraScreenExtentsSizeX / 2;
  const float cameraX = CameraX();
  const int first = PickFree();
  if (first < 0) return;
  ParallaxChunkData& piece = chunks[static_cast<size_t>(first)];
  engine::Vector3 p = piece.transform()->position();
  p.x = cameraX - half;
  piece.transform()->SetPosition(p);
  piece.IsBussy = true;
  firstPart = lastPart = first;
  // Runs out of pieces: the view stays partly bare rather than the loop spinning.
  while (LastPart()->transform()->position().x < cameraX + half)
    if (!Append()) return;
}

void ParallaxLayer::Move(float distance) {
  if (lastPart < 0) return;
  const float d = speedCoef * distance;
  const float half = cameraScreenExtentsSizeX / 2;
  const float cameraX = CameraX();
  for (ParallaxChunkData& piece : chunks) {
    engine::Transform* t = piece.transform();
    if (!piece.IsBussy || !t) continue;
    engine::Vector3 local = t->localPosition();
    local.x -= d;
    t->SetLocalPosition(local);
    // x is the left edge, so the length is added. With the camera at 0 and a view 20 wide, a piece
    // of length 8 is freed once x drops below -18.
    if (t->position().x + piece.lenght < cameraX - half) piece.IsBussy = false;
  }
  // Checked after the freeing, so a piece released just now can be used again at once. The new
  // piece joins while the last one's left edge is inside the view, before its right end can leave
  // a gap.
  if (LastPart()->transform()->position().x < cameraX + half) Append();
}

}  // namespace delivery
