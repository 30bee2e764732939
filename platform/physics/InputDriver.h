#pragma once
#include <optional>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "physics/Camera.h"
#include "physics/Input.h"

// Drives the simulated input source like a player would: for tests and the autoplayer.
// Helpers that need frames to pass step the world they are given.
namespace engine {

/// Pushes one touch event (applied at the next input step).
void SendTouch(Vector2 screenPoint, TouchPhase phase, int finger = 0);

/// The camera that shows the object: the highest-depth enabled camera whose culling mask has its layer.
Camera* CameraFor(const GameObject& object);
/// The screen point of the centre of the object's collider (or of its position without one),
/// through CameraFor; empty when no camera shows it.
std::optional<Vector2> ScreenPointOf(const GameObject& object);

/// Presses at the object's screen point, steps a frame, releases there, steps a frame.
/// False (with a log line) when no camera shows the object.
bool Tap(World& world, const GameObject& object, int finger = 0);
/// The same at a screen point.
void TapAt(World& world, Vector2 screenPoint, int finger = 0);
/// Presses on the object, moves to the world point over `frames` frames (one step each),
/// releases there and steps once more.
bool Drag(World& world, const GameObject& object, Vector3 toWorld, int frames = 10, int finger = 0);
/// The same between two screen points.
void DragOnScreen(World& world, Vector2 from, Vector2 to, int frames = 10, int finger = 0);
/// Puts a finger down (true, at the screen centre by default) or lifts it (false, where it
/// is by default); does not step. A held finger stays down, stationary, until lifted.
void Hold(bool down, std::optional<Vector2> screenPoint = std::nullopt, int finger = 0);
/// The key goes down in the next frame and up in the one after; both frames are stepped.
void PressKey(World& world, KeyCode key);
/// The back key (Escape).
inline void PressBack(World& world) { PressKey(world, KeyCode::Escape); }

}  // namespace engine
