#include "canvas/Canvas.h"

#include <algorithm>
#include <cmath>

#include "canvas/Button.h"
#include "canvas/Image.h"
#include "canvas/RectTransform.h"
#include "canvas/Text.h"
#include "engine/Application.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "physics/Input.h"

#include <map>

namespace canvas {

float CanvasScaler::scaleFactor() const {
  float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1;
  // Blend in log space so that width and height matching weigh the same.
  float logW = std::log2(w / referenceResolution.x), logH = std::log2(h / referenceResolution.y);
  return std::exp2(engine::Lerp(logW, logH, engine::Clamp01(matchWidthOrHeight)));
}

float Canvas::scaleFactor() const {
  auto* scaler = gameObject().GetComponent<CanvasScaler>();
  return scaler ? scaler->scaleFactor() : 1.0f;
}

namespace {

// Turns touches into canvas clicks: a button clicks when the touch that pressed it ends
// over it. The toolkit's input switch does not apply to canvases.
class CanvasTouches : public engine::WorldModule {
 public:
  explicit CanvasTouches(engine::World& world) {
    engine::Input::system();  // made first, so its frame input is current before this runs
    world.AddPhaseHook(engine::FramePhase::Input, [this] { Route(); });
  }

 private:
  void Route() {
    for (const auto& t : engine::Input::system().touches()) {
      switch (t.phase) {
        case engine::TouchPhase::Began:
          pressed_[t.fingerId] = ButtonAt(t.position);
          break;
        case engine::TouchPhase::Ended: {
          auto it = pressed_.find(t.fingerId);
          if (it == pressed_.end()) break;
          Button* b = it->second.get();
          pressed_.erase(it);
          if (b && ButtonAt(t.position) == b) b->Click();
          break;
        }
        case engine::TouchPhase::Canceled:
          pressed_.erase(t.fingerId);
          break;
        default:
          break;
      }
    }
  }

  std::map<int, engine::Ref<Button>> pressed_;
};

}  // namespace

void Canvas::Awake() {
  engine::World::Current().Module<CanvasTouches>();
  Refresh();
}

void Canvas::Refresh() {
  float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  float f = scaleFactor();
  auto& t = transform();
  t.SetPosition({w / 2, h / 2, 0});
  t.SetLocalScale({f, f, 1});
  auto* r = gameObject().GetComponent<RectTransform>();
  if (!r) r = gameObject().AddComponent<RectTransform>();
  r->size = {w / f, h / f};
  r->pivot = {0.5f, 0.5f};
}

namespace {

bool IsTarget(const engine::GameObject& go) {
  if (!go.GetComponent<RectTransform>()) return false;
  for (auto* i : go.GetComponents<Image>())
    if (i->enabled() && i->raycastTarget) return true;
  for (auto* t : go.GetComponents<Text>())
    if (t->enabled() && t->raycastTarget) return true;
  return false;
}

// Draw order: parents before children, siblings in order; the last hit is on top.
void Collect(engine::GameObject& go, engine::Vector2 p, engine::GameObject*& top) {
  if (!go.activeInHierarchy()) return;
  if (IsTarget(go) && go.GetComponent<RectTransform>()->ScreenRect().Contains(p)) top = &go;
  for (auto* child : go.transform().children()) Collect(child->gameObject(), p, top);
}

}  // namespace

engine::GameObject* HitTest(engine::Vector2 screenPoint) {
  std::vector<Canvas*> canvases;
  for (auto* go : engine::World::Current().AllObjects()) {
    if (!go->activeInHierarchy()) continue;
    auto* c = go->GetComponent<Canvas>();
    if (!c || !c->enabled()) continue;
    // A canvas inside another is drawn (and hit) as part of the outer one.
    auto* parent = go->transform().parent();
    if (parent && parent->gameObject().GetComponentInParent<Canvas>()) continue;
    canvases.push_back(c);
  }
  // Stable: of two canvases with the same order, the later one is drawn on top.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    (*it)->Refresh();
    engine::GameObject* top = nullptr;
    Collect((*it)->gameObject(), screenPoint, top);
    if (top) return top;
  }
  return nullptr;
}

Button* ButtonAt(engine::Vector2 screenPoint) {
  engine::GameObject* top = HitTest(screenPoint);
  return top ? top->GetComponentInParent<Button>() : nullptr;
}

}  // namespace canvas
