/*
 * Turns raw touches into down, click, release and drag calls on toolkit items. The constructor
 * hooks Process into the world's input phase; Process hit-tests a new touch, records a press for
 * its finger, and carries that press through moves to its end in EndPress. Handlers run in the
 * middle of this and may end presses, switch input off or destroy items, so presses are looked up
 * again after they run.
 */
#include "kit/UIInput.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "kit/DragItem.h"
#include "kit/UIItem.h"
#include "physics/Input.h"
#include "physics/Physics.h"

namespace kit {

using engine::Camera;
using engine::Ref;
using engine::TouchPhase;
using engine::Vector2;

UIInputSystem::UIInputSystem(engine::World& world) {
  world.Module<engine::InputSystem>();  // its step makes the touches current before ours reads them
  world.AddPhaseHook(engine::FramePhase::Input, [this] { Process(); });
}

UIInputSystem::Hit UIInputSystem::HitTest(Vector2 screen) const {
  // A hit test from inside another would clobber the shared list: it takes its own.
  std::vector<Camera*> own;
  const bool nested = hitTesting_;
  auto& cams = nested ? own : cameras_;
  Camera::allCameras(cams);
  hitTesting_ = true;
  // Puts the flag back to its value on entry at every return, so a nested test leaves it set for
  // the outer one.
  struct Restore {
    bool& flag;
    bool to;
    ~Restore() { flag = to; }
  } restore{hitTesting_, nested};
  for (auto it = cams.rbegin(); it != cams.rend(); ++it) {
    Camera* cam = *it;
    if (!cam->pixelRect().Contains(screen)) continue;
    engine::Ray ray = cam->ScreenPointToRay(screen);
    auto hit = engine::Physics::Raycast(ray, cam->farClipPlane - cam->nearClipPlane,
                                        cam->cullingMask & engine::Physics::kDefaultRaycastLayers);
    // A camera that hits nothing lets the next one try; a hit ends the search even when no item
    // comes of it.
    if (!hit) continue;
    UIItem* item = hit->gameObject().GetComponent<UIItem>();
    return {item && item->isActiveAndEnabled() ? item : nullptr, cam};
  }
  return {};
}

void UIInputSystem::SetEnabled(bool on) {
  if (on == enabled_) return;
  // Set before the presses end, so their release handlers already see the new state.
  enabled_ = on;
  if (!on)
    while (!presses_.empty()) EndPress(presses_.size() - 1, false);
}

bool UIInputSystem::IsPressed(const UIItem& item) const {
  return std::any_of(presses_.begin(), presses_.end(), [&](const Press& p) { return p.item.get() == &item; });
}

Camera* UIInputSystem::PressCamera(const UIItem& item) const {
  // Two fingers may press one item; the press that comes first in the list gives the camera.
  for (const auto& p : presses_)
    if (p.item.get() == &item) return p.camera.get();
  return nullptr;
}

void UIInputSystem::EndPress(size_t index, bool click) {
  // The press leaves the list before its handlers run, so a nested call from one of them cannot
  // end it twice.
  Press p = std::move(presses_[index]);
  presses_.erase(presses_.begin() + static_cast<std::ptrdiff_t>(index));
  if (DragItem* d = p.drag.get()) d->End();
  if (click)
    if (UIItem* item = p.item.get()) item->onClick_.Raise();
  // The item is fetched again because the click handler may have destroyed it.
  if (UIItem* item = p.item.get()) item->onRelease_.Raise();
}

void UIInputSystem::Process() {
  // Presses of items that went away or were turned off end without events.
  std::erase_if(presses_, [](const Press& p) {
    if (p.item && p.item->isActiveAndEnabled()) return false;
    if (DragItem* d = p.drag.get()) d->Stop();
    return true;
  });

  // A copy: handlers may push more. Kept between frames.
  auto& touches = touches_;
  touches.assign(engine::Input::system().touches().begin(), engine::Input::system().touches().end());
  auto find = [this](int finger) -> std::ptrdiff_t {
    for (size_t i = 0; i < presses_.size(); ++i)
      if (presses_[i].finger == finger) return static_cast<std::ptrdiff_t>(i);
    return -1;
  };
  for (const auto& t : touches) {
    // Checked for each touch because a handler may switch input off midway.
    if (!enabled_) break;
    std::ptrdiff_t i = find(t.fingerId);
    switch (t.phase) {
      case TouchPhase::Began: {
        // A finger has at most one press: a leftover one ends here without a click.
        if (i >= 0) EndPress(static_cast<size_t>(i), false);
        Hit hit = HitTest(t.position);
        if (!hit.item) break;
        Press p{t.fingerId, hit.item, hit.camera, nullptr};
        if (auto* d = hit.item->gameObject().GetComponent<DragItem>(); d && d->isActiveAndEnabled()) p.drag = d;
        // Separate references, because p is moved into the list and Begin may cause the item to go
        // away before its down event.
        Ref<UIItem> item = p.item;
        Ref<DragItem> drag = p.drag;
        // Listed before the handlers run, so they already find the item pressed and can end the
        // press.
        presses_.push_back(std::move(p));
        // The drag starts first, so a down handler can still cancel it.
        if (drag) drag->Begin(*hit.camera, t.position);
        if (item) item->onDown_.Raise();
        break;
      }
      case TouchPhase::Moved:
      case TouchPhase::Stationary: {
        if (i < 0) break;
        Press& p = presses_[static_cast<size_t>(i)];
        if (DragItem* d = p.drag.get(); d && d->isDragging()) {
          if (t.phase == TouchPhase::Moved) d->Follow(t.position);
          break;
        }
        // A finger that slides off its item without dragging loses the press for good: coming back
        // gives no click.
        if (t.phase == TouchPhase::Moved && HitTest(t.position).item != p.item.get())
          EndPress(static_cast<size_t>(i), false);
        break;
      }
      case TouchPhase::Ended: {
        if (i < 0) break;
        Press& p = presses_[static_cast<size_t>(i)];
        bool dragging = false;
        if (DragItem* d = p.drag.get(); d && d->isDragging()) {
          // Hands the drag the finger's last position before EndPress ends it.
          d->Follow(t.position);
          dragging = true;
        }
        i = find(t.fingerId);  // a move handler may have ended it
        if (i < 0) break;
        // A release clicks when over the pressed item, or anywhere if a drag was running.
        bool over = dragging || HitTest(t.position).item == presses_[static_cast<size_t>(i)].item.get();
        EndPress(static_cast<size_t>(i), over);
        break;
      }
      case TouchPhase::Canceled:
        if (i >= 0) EndPress(static_cast<size_t>(i), false);
        break;
    }
  }
  // A finger that vanished without an end (the input source was reset) ends its press.
  for (size_t k = presses_.size(); k-- > 0;) {
    // Handlers of an earlier round may have shortened the list below k.
    if (k >= presses_.size()) continue;
    int f = presses_[k].finger;
    if (std::none_of(touches.begin(), touches.end(), [f](const engine::Touch& t) { return t.fingerId == f; }))
      EndPress(k, false);
  }
  inputUpdated.Raise();
}

// ---------------------------------------------------------------- facade

UIInputSystem& UIInput::system() { return engine::World::Current().Module<UIInputSystem>(); }
void UIInput::SetEnabled(bool on) { system().SetEnabled(on); }
bool UIInput::enabled() { return system().enabled(); }
UIInputSystem::Hit UIInput::HitTest(Vector2 screen) { return system().HitTest(screen); }
engine::Event<>& UIInput::inputUpdated() { return system().inputUpdated; }

}  // namespace kit
