/*
 * Plays touches and key presses into the input system on behalf of a simulated user. Object-based
 * gestures first turn the object into a screen point through the camera showing its layer, then
 * hand over to the screen-point versions, which send their touches through SendTouch. The tap,
 * drag and key helpers step the world after each event they push, so a press and its release fall
 * in separate frames. Hold only pushes, and its caller has to step.
 */
#include "physics/InputDriver.h"

#include "engine/Log.h"
#include "physics/Collider.h"

namespace engine {

namespace {

Vector2 ScreenCentre() {
  Vector2 s = ScreenSize();
  return s * 0.5f;
}

}  // namespace

void SendTouch(Vector2 screenPoint, TouchPhase phase, int finger) {
  Input::system().PushTouch(finger, phase, screenPoint);
}

Camera* CameraFor(const GameObject& object) {
  static std::vector<Camera*> cams;  // main thread only: kept so a look-up allocates nothing
  Camera::allCameras(cams);
  // Searched from the back, so of several cameras showing the layer the last listed one wins.
  for (auto it = cams.rbegin(); it != cams.rend(); ++it)
    if ((*it)->Sees(object.layer)) return *it;
  return nullptr;
}

std::optional<Vector2> ScreenPointOf(const GameObject& object) {
  Camera* cam = CameraFor(object);
  if (!cam) return std::nullopt;
  Vector3 centre = object.transform().position();
  if (auto* c = object.GetComponent<Collider>()) centre = c->bounds().center;
  Vector3 s = cam->WorldToScreenPoint(centre);
  return Vector2{s.x, s.y};
}

void TapAt(World& world, Vector2 screenPoint, int finger) {
  SendTouch(screenPoint, TouchPhase::Began, finger);
  world.Step();
  SendTouch(screenPoint, TouchPhase::Ended, finger);
  world.Step();
}

bool Tap(World& world, const GameObject& object, int finger) {
  auto p = ScreenPointOf(object);
  if (!p) {
    Log::Error("tap on \"" + object.name + "\": no camera shows its layer");
    return false;
  }
  TapAt(world, *p, finger);
  return true;
}

void DragOnScreen(World& world, Vector2 from, Vector2 to, int frames, int finger) {
  // At least one move is made, which also keeps the division below off zero.
  frames = std::max(frames, 1);
  SendTouch(from, TouchPhase::Began, finger);
  world.Step();
  // Starting at 1 brings the last move to `to` before the release: with 4 frames the moves go to
  // 1/4, 1/2, 3/4 and the whole of the way.
  for (int i = 1; i <= frames; ++i) {
    SendTouch(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)), TouchPhase::Moved, finger);
    world.Step();
  }
  SendTouch(to, TouchPhase::Ended, finger);
  world.Step();
}

bool Drag(World& world, const GameObject& object, Vector3 toWorld, int frames, int finger) {
  auto from = ScreenPointOf(object);
  Camera* cam = CameraFor(object);
  if (!from || !cam) {
    Log::Error("drag of \"" + object.name + "\": no camera shows its layer");
    return false;
  }
  Vector3 to = cam->WorldToScreenPoint(toWorld);
  DragOnScreen(world, *from, {to.x, to.y}, frames, finger);
  return true;
}

void Hold(bool down, std::optional<Vector2> screenPoint, int finger) {
  Vector2 at = ScreenCentre();
  if (screenPoint) {
    at = *screenPoint;
  } else if (!down) {
    // A finger with no touch listed here is released at the screen centre.
    for (const auto& t : Input::system().touches())
      if (t.fingerId == finger) at = t.position;
  }
  SendTouch(at, down ? TouchPhase::Began : TouchPhase::Ended, finger);
}

void PressKey(World& world, KeyCode key) {
  auto& input = Input::system();
  input.PushKey(key, true);
  world.Step();
  input.PushKey(key, false);
  world.Step();
}

}  // namespace engine
