#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/World.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;       ///< pixels, origin at the bottom left
  Vector2 deltaPosition;  ///< movement since the last frame
};

enum class KeyCode : int {
  None = 0,
  Backspace, Tab, Return, Escape, Space, Delete,
  UpArrow, DownArrow, RightArrow, LeftArrow, Home, End,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Count
};

/// The one simulated input source of a world. Events pushed by tests, the autoplayer or a
/// front end wait in a queue and become current at the frame's input step, so every read
/// gives the same answer for the whole frame. Each finger, key or button changes at most
/// once per frame (moves of one finger in one frame merge); a later change waits for the
/// next frame. The first finger down also drives mouse button 0, as on devices.
class InputSystem : public WorldModule {
 public:
  explicit InputSystem(World& world);

  // ---- pushing ----
  /// Began starts a finger (a finger already down is canceled first); the others move or
  /// end it. Moves and ends of a finger that is not down are dropped with a warning.
  void PushTouch(int fingerId, TouchPhase phase, Vector2 position);
  void PushKey(KeyCode key, bool down);
  void PushMouseButton(int button, bool down, Vector2 position);
  void PushMouseMove(Vector2 position);
  /// Typed characters, read through inputString() in the frame they arrive.
  void PushText(std::string text);
  /// Drops queued events and lifts every finger, key and button (no up events).
  void Reset();

  // ---- this frame ----
  const std::vector<Touch>& touches() const { return touches_; }
  bool GetKey(KeyCode k) const { return keys_[Index(k)].held; }
  bool GetKeyDown(KeyCode k) const { return keys_[Index(k)].down; }
  bool GetKeyUp(KeyCode k) const { return keys_[Index(k)].up; }
  bool GetMouseButton(int b) const { return ValidButton(b) && mouse_[b].held; }
  bool GetMouseButtonDown(int b) const { return ValidButton(b) && mouse_[b].down; }
  bool GetMouseButtonUp(int b) const { return ValidButton(b) && mouse_[b].up; }
  Vector2 mousePosition() const { return mousePosition_; }
  const std::string& inputString() const { return text_; }
  bool anyKey() const;
  bool anyKeyDown() const;

  /// Makes queued events current; the world calls it at its input step.
  void BeginFrame();

 private:
  struct Button {
    bool held = false, down = false, up = false;
  };
  struct Pending {
    enum Kind { TouchEv, Key, MouseButton, MouseMove, Text } kind;
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    bool down = false;
    Vector2 position;
    std::string text;
  };
  static constexpr int kMouseButtons = 3;
  static size_t Index(KeyCode k) {
    int i = static_cast<int>(k);
    return i > 0 && i < static_cast<int>(KeyCode::Count) ? static_cast<size_t>(i) : 0;
  }
  static bool ValidButton(int b) { return b >= 0 && b < kMouseButtons; }
  // Returns false when the event must wait for the next frame.
  bool ApplyTouch(const Pending& e, std::vector<int>& changed);
  static bool ApplyButton(Button& b, bool down, bool& changed);

  std::vector<Pending> queue_;
  // Scratch of the frame's input step, kept so a steady frame allocates nothing.
  std::vector<Pending> waiting_;
  std::vector<int> touchChanged_;
  std::vector<std::pair<int, int>> blocked_;
  std::vector<Touch> touches_;
  std::array<Button, static_cast<size_t>(KeyCode::Count)> keys_{};
  std::array<Button, kMouseButtons> mouse_{};
  Vector2 mousePosition_;
  std::string text_;
  int mouseFinger_ = -1;  // the finger driving mouse button 0, or -1
};

/// Static reads of the current world's input (all empty without a world).
class Input {
 public:
  static int touchCount();
  /// Throws std::out_of_range for an index not below touchCount().
  static Touch GetTouch(int index);
  static std::vector<Touch> touches();
  static bool GetKey(KeyCode k);
  static bool GetKeyDown(KeyCode k);
  static bool GetKeyUp(KeyCode k);
  static bool anyKey();
  static bool anyKeyDown();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();
  static std::string inputString();
  /// The current world's input source (made on first use).
  static InputSystem& system();
};

}  // namespace engine
