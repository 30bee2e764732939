/*
 * Queues input events and once per frame turns them into a snapshot that stays fixed until the
 * next input step. The Push methods only append; BeginFrame, hooked to the world's Input phase,
 * clears the one-frame flags and replays the queue in order. An event that would change the same
 * finger, key or button again too soon goes back to the queue, along with the later ones of its
 * channel. After the replay, one tracked finger is mirrored to mouse button 0. The static Input
 * functions read the current world's system.
 */
#include "physics/Input.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Log.h"

namespace engine {

InputSystem::InputSystem(World& world) {
  // The hook holds a plain this, so it must not run once this object is gone.
  world.AddPhaseHook(FramePhase::Input, [this] { BeginFrame(); });
}

void InputSystem::PushTouch(int fingerId, TouchPhase phase, Vector2 position) {
  Pending p{Pending::TouchEv};
  p.id = fingerId;
  p.phase = phase;
  p.position = position;
  queue_.push_back(std::move(p));
}

void InputSystem::PushKey(KeyCode key, bool down) {
  // Index gives 0 for None and for values out of range, so slot 0 is never pressed and reading an
  // invalid key gives false.
  if (Index(key) == 0) return;
  Pending p{Pending::Key};
  p.id = static_cast<int>(key);
  p.down = down;
  queue_.push_back(std::move(p));
}

void InputSystem::PushMouseButton(int button, bool down, Vector2 position) {
  // Checked here because BeginFrame indexes mouse_ with the id directly.
  if (!ValidButton(button)) {
    Log::Warning("mouse button " + std::to_string(button) + " does not exist");
    return;
  }
  Pending p{Pending::MouseButton};
  p.id = button;
  p.down = down;
  p.position = position;
  queue_.push_back(std::move(p));
}

void InputSystem::PushMouseMove(Vector2 position) {
  Pending p{Pending::MouseMove};
  p.position = position;
  queue_.push_back(std::move(p));
}

void InputSystem::PushText(std::string text) {
  Pending p{Pending::Text};
  p.text = std::move(text);
  queue_.push_back(std::move(p));
}

void InputSystem::Reset() {
  // Deferred events live in this queue too, so they are dropped as well. The mouse position is
  // kept.
  queue_.clear();
  touches_.clear();
  keys_ = {};
  mouse_ = {};
  text_.clear();
  mouseFinger_ = -1;
}

bool InputSystem::anyKey() const {
  return std::any_of(keys_.begin(), keys_.end(), [](const Button& b) { return b.held; }) ||
         std::any_of(mouse_.begin(), mouse_.end(), [](const Button& b) { return b.held; });
}

bool InputSystem::anyKeyDown() const {
  return std::any_of(keys_.begin(), keys_.end(), [](const Button& b) { return b.down; }) ||
         std::any_of(mouse_.begin(), mouse_.end(), [](const Button& b) { return b.down; });
}

bool InputSystem::ApplyButton(Button& b, bool down, bool& changed) {
  // One change per frame: a press and release pushed together show as down in this frame and up in
  // the next, so a quick tap is not lost.
  if (changed) return false;
  if (down && !b.held) {
    b.held = b.down = true;
    changed = true;
  } else if (!down && b.held) {
    b.held = false;
    b.up = true;
    changed = true;
  }
  // Also reached when the state already matches: a repeated press of a held key is used up without
  // a second down flag.
  return true;
}

bool InputSystem::ApplyTouch(const Pending& e, std::vector<int>& changed) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.id; });
  bool changedThisFrame = std::find(changed.begin(), changed.end(), e.id) != changed.end();
  bool ended = it != touches_.end() && (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled);
  switch (e.phase) {
    case TouchPhase::Began:
      // A finger that already changed in this frame keeps its new start for the next one.
      if (changedThisFrame) return false;
      if (it != touches_.end()) {
        // The finger never lifted: end it now, begin again next frame.
        it->phase = TouchPhase::Canceled;
        it->deltaPosition = {};
        changed.push_back(e.id);
        // The Began stays queued. The next BeginFrame erases the canceled touch first, so the
        // finger then starts afresh.
        return false;
      }
      touches_.push_back({e.id, TouchPhase::Began, e.position, {}});
      changed.push_back(e.id);
      return true;
    case TouchPhase::Stationary:
    case TouchPhase::Moved:
    case TouchPhase::Ended:
    case TouchPhase::Canceled: {
      if (it == touches_.end()) {
        Log::Warning("touch event for finger " + std::to_string(e.id) + " that is not down; dropped");
        return true;
      }
      // Readers get to see Began for a whole frame before a move or end replaces it, and nothing
      // alters a touch that has ended.
      if (ended || (changedThisFrame && it->phase == TouchPhase::Began)) return false;
      if (e.phase == TouchPhase::Stationary) return true;
      // Moves add up: from (0, 0) to (3, 0) and then (5, 0) the delta is 3 + 2 = 5. An end after a
      // move merges in the same way.
      it->deltaPosition += e.position - it->position;
      it->position = e.position;
      it->phase = e.phase;
      if (!changedThisFrame) changed.push_back(e.id);
      return true;
    }
  }
  return true;
}

void InputSystem::BeginFrame() {
  // Last frame's ends go; the rest hold still until told otherwise.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  // Only the edge flags are cleared; held lasts until a release is applied.
  for (auto& k : keys_) k.down = k.up = false;
  for (auto& m : mouse_) m.down = m.up = false;
  text_.clear();

  auto& waiting = waiting_;
  auto& touchChanged = touchChanged_;
  waiting.clear();
  touchChanged.clear();
  std::array<bool, static_cast<size_t>(KeyCode::Count)> keyChanged{};
  std::array<bool, kMouseButtons> mouseChanged{};
  // Once one event of a channel waits, the later ones of that channel wait behind it.
  auto& blocked = blocked_;
  blocked.clear();
  // A channel is the pair of event kind and id, so key 1 and finger 1 do not block each other.
  auto isBlocked = [&](int kind, int id) {
    return std::find(blocked.begin(), blocked.end(), std::pair{kind, id}) != blocked.end();
  };
  for (auto& e : queue_) {
    if (isBlocked(e.kind, e.id)) {
      waiting.push_back(std::move(e));
      continue;
    }
    // Mouse moves and text leave this true, so they never wait, even behind a deferred button
    // event.
    bool applied = true;
    switch (e.kind) {
      case Pending::TouchEv:
        applied = ApplyTouch(e, touchChanged);
        break;
      case Pending::Key: {
        auto i = static_cast<size_t>(e.id);
        applied = ApplyButton(keys_[i], e.down, keyChanged[i]);
        break;
      }
      case Pending::MouseButton: {
        auto i = static_cast<size_t>(e.id);
        applied = ApplyButton(mouse_[i], e.down, mouseChanged[i]);
        // A deferred click does not move the pointer early; its position arrives together with its
        // press or release.
        if (applied) mousePosition_ = e.position;
        break;
      }
      case Pending::MouseMove:
        mousePosition_ = e.position;
        break;
      case Pending::Text:
        text_ += e.text;
        break;
    }
    if (!applied) {
      blocked.emplace_back(e.kind, e.id);
      waiting.push_back(std::move(e));
    }
  }
  // What waited becomes the next frame's queue, in its old order. Swapping keeps the storage of
  // both vectors for reuse.
  queue_.swap(waiting);
  waiting.clear();

  // The first finger down stands in for mouse button 0.
  if (mouseFinger_ >= 0) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == mouseFinger_; });
    if (it == touches_.end()) {
      mouseFinger_ = -1;
    } else {
      // The position follows the finger on its last frame too, so the release happens where the
      // finger lifted.
      mousePosition_ = it->position;
      if (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled) {
        ApplyButton(mouse_[0], false, mouseChanged[0]);
        mouseFinger_ = -1;
      }
    }
  }
  if (mouseFinger_ < 0) {
    // Only a finger that began in this frame is picked. One already resting when the driving
    // finger lifts does not take over the button.
    for (auto& t : touches_)
      if (t.phase == TouchPhase::Began) {
        mouseFinger_ = t.fingerId;
        mousePosition_ = t.position;
        ApplyButton(mouse_[0], true, mouseChanged[0]);
        break;
      }
  }
}

// ---------------------------------------------------------------- facade

namespace {
// Null without a world, which lets the reads below fall back to zero, false or empty.
InputSystem* Current() {
  World* w = World::CurrentOrNull();
  return w ? &w->Module<InputSystem>() : nullptr;
}
}  // namespace

InputSystem& Input::system() { return World::Current().Module<InputSystem>(); }

int Input::touchCount() {
  auto* s = Current();
  return s ? static_cast<int>(s->touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
  auto* s = Current();
  // Without a world every index throws, 0 included.
  if (!s || index < 0 || index >= static_cast<int>(s->touches().size()))
    throw std::out_of_range("touch index " + std::to_string(index) + " is out of range");
  return s->touches()[static_cast<size_t>(index)];
}

std::vector<Touch> Input::touches() {
  auto* s = Current();
  // Returns a copy, so a caller's list is unaffected by the next BeginFrame.
  return s ? s->touches() : std::vector<Touch>{};
}

bool Input::GetKey(KeyCode k) { auto* s = Current(); return s && s->GetKey(k); }
bool Input::GetKeyDown(KeyCode k) { auto* s = Current(); return s && s->GetKeyDown(k); }
bool Input::GetKeyUp(KeyCode k) { auto* s = Current(); return s && s->GetKeyUp(k); }
bool Input::anyKey() { auto* s = Current(); return s && s->anyKey(); }
bool Input::anyKeyDown() { auto* s = Current(); return s && s->anyKeyDown(); }
bool Input::GetMouseButton(int b) { auto* s = Current(); return s && s->GetMouseButton(b); }
bool Input::GetMouseButtonDown(int b) { auto* s = Current(); return s && s->GetMouseButtonDown(b); }
bool Input::GetMouseButtonUp(int b) { auto* s = Current(); return s && s->GetMouseButtonUp(b); }

Vector3 Input::mousePosition() {
  auto* s = Current();
  return s ? Vector3(s->mousePosition()) : Vector3{};
}

std::string Input::inputString() {
  auto* s = Current();
  return s ? s->inputString() : std::string{};
}

}  // namespace engine
