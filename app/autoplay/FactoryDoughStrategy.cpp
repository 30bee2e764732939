/*
 * Plays the dough steps with at most one touch per frame. NextMove tries machines, ingredients,
 * the order's choice and the next-step button in that order and returns the first move it finds;
 * Play carries it out as a drag when it has a target, else as a tap. Two fields last between
 * frames: the time of the last choice, which spaces choices out, and the last seen position of the
 * next-step button, which shows whether it has stopped moving.
 */
#include "app/autoplay/FactoryDoughStrategy.h"

#include <cmath>
#include <vector>

#include "app/autoplay/Finger.h"
#include "app/autoplay/Screen.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "kit/Sprite.h"
#include "kit/UIInput.h"
#include "kit/UIItem.h"
#include "physics/Camera.h"
#include "physics/Collider.h"
#include "physics/InputDriver.h"
#include "physics/Physics.h"

namespace app::autoplay {

bool FactoryDoughStrategy::Applies(const Screen& screen) const { return screen.FindFirst("FactoryConveyor") != nullptr; }

void FactoryDoughStrategy::Play(const Screen& screen, Finger& finger) {
  auto move = NextMove(screen, screen.world().time().unscaledTime);
  if (!move) return;
  if (move->target) finger.Drag(*move->object, move->from, *move->target, move->to);
  else finger.Tap(*move->object, move->from);
}


namespace {

constexpr const char* kCake = "FactoryCake";
constexpr const char* kNextButton = "FactoryGoToNextPhaseButton";
constexpr const char* kPreview = "taskPreview";

/// The last one shown of exactly that name (a copy does not count).
engine::GameObject* LastNamed(const Screen& screen, std::string_view name) {
  const auto named = screen.FindExactly({name});
  return named.empty() ? nullptr : named.back();
}

/// The object's screen point when it lies on the screen and its collider takes touches.
std::optional<engine::Vector2> OnScreen(const engine::GameObject& go) {
  // An object without a collider, or whose collider takes no part, counts as out of reach even
  // when it is visible.
  auto* collider = go.GetComponent<engine::Collider>();
  if (!collider || !collider->participates()) return std::nullopt;
  auto point = engine::ScreenPointOf(go);
  const auto& settings = engine::Settings::Get();
  if (!point || point->x < 0 || point->y < 0 || point->x > static_cast<float>(settings.screenWidth) ||
      point->y > static_cast<float>(settings.screenHeight))
    return std::nullopt;
  return point;
}

/// Where a finger reaches the toolkit item first.
std::optional<engine::Vector2> ItemTouchable(const engine::GameObject& go) {
  // While the toolkit's input is off, no item counts as touchable, so ingredients, choices and the
  // next-step button all wait.
  if (!kit::UIInput::enabled()) return std::nullopt;
  auto* item = go.GetComponent<kit::UIItem>();
  if (!item || !item->isActiveAndEnabled()) return std::nullopt;
  auto point = OnScreen(go);
  // The item must itself be the one hit; a point covered by another item is refused.
  if (!point || kit::UIInput::HitTest(*point).item != item) return std::nullopt;
  return point;
}

/// Where the factory input's ray from the camera hits the collider first.
std::optional<engine::Vector2> RayTouchable(const engine::GameObject& go) {
  auto point = OnScreen(go);
  engine::Camera* camera = engine::CameraFor(go);
  if (!point || !camera) return std::nullopt;
  const engine::Vector3 world = camera->ScreenToWorldPoint({point->x, point->y, 0});
  // The ray starts at the camera's own depth and runs straight forward from the touched point, so
  // whatever stands in front of the object blocks it.
  auto hit = engine::Physics::Raycast({world.x, world.y, camera->transform().position().z}, engine::Vector3::forward());
  if (!hit || &hit->gameObject() != &go) return std::nullopt;
  return point;
}

// A missing "Lock" child means open, and so does an inactive one.
bool Open(const engine::GameObject& go) {
  engine::Transform* lock = go.transform().Find("Lock");
  return !lock || !lock->gameObject().activeSelf();
}

// Nothing when the child or its sprite is missing; the comparisons below then fail and the choice
// falls back to the first open one.
std::optional<engine::Color> SpriteColor(const engine::GameObject& go, const char* child) {
  engine::Transform* t = go.transform().Find(child);
  auto* sprite = t ? t->gameObject().GetComponent<kit::Sprite>() : nullptr;
  if (!sprite) return std::nullopt;
  return sprite->color;
}

// Alpha is ignored. Each channel may differ by less than 0.001: 0.5 and 0.5005 match, 0.5 and
// 0.502 do not.
bool SameColor(engine::Color a, engine::Color b) {
  return std::fabs(a.r - b.r) < 1e-3f && std::fabs(a.g - b.g) < 1e-3f && std::fabs(a.b - b.b) < 1e-3f;
}

/// What the guide's order preview shows now: the dough's colour, the form, the filling.
struct Preview {
  std::optional<engine::Color> dough;
  std::string form;
  std::optional<engine::Color> filling;
};

// Reads only the first preview found and only its active children. "Round(Clone)" gives the form
// "Round", and a name without a bracket is taken whole. Fields the preview does not show stay
// empty, so no choice matches them.
Preview ReadPreview(const Screen& screen) {
  Preview p;
  const auto previews = screen.FindExactly({kPreview});
  if (previews.empty()) return p;
  for (engine::Transform* child : previews.front()->transform().children()) {
    engine::GameObject& shown = child->gameObject();
    if (!shown.activeSelf()) continue;
    // A copy's name is its form's with a mark after it.
    const std::string name = shown.name.substr(0, shown.name.find('('));
    if (name == "Dough") {
      if (auto* sprite = shown.GetComponentInChildren<kit::Sprite>()) p.dough = sprite->color;
    } else {
      p.form = name;
      // A fully transparent filling counts as none.
      if (engine::Transform* filling = shown.transform().Find("Filling"))
        if (auto* sprite = filling->gameObject().GetComponent<kit::Sprite>(); sprite && sprite->color.a > 0)
          p.filling = sprite->color;
    }
  }
  return p;
}

/// The open, touchable choices of one kind in panel order, with the one the preview asks for.
struct Choices {
  std::vector<std::pair<engine::GameObject*, engine::Vector2>> open;
  std::optional<std::pair<engine::GameObject*, engine::Vector2>> wanted;
};

// The predicate decides which choice is wanted, and the first match wins. Locked or covered
// buttons are left out before it is asked, so a wanted choice can always be touched now.
template <class Wants>
Choices Collect(const Screen& screen, const char* prefix, Wants wants) {
  Choices c;
  for (engine::GameObject* go : screen.FindPrefixed(prefix)) {
    if (!Open(*go)) continue;
    auto point = ItemTouchable(*go);
    if (!point) continue;
    c.open.emplace_back(go, *point);
    if (!c.wanted && wants(*go)) c.wanted = std::make_pair(go, *point);
  }
  return c;
}

}  // namespace

// The order of the steps matters: the next-step button comes last, so it is not pressed while a
// machine, an ingredient or a due choice is still available. The time passed in must come from one
// clock across calls, since it is compared with the stored time of the last choice.
std::optional<FactoryMove> FactoryDoughStrategy::NextMove(const Screen& screen, double now) {
  // 1. The machines that wait for a touch.
  for (engine::GameObject* go : screen.FindExactly({"Mixer", "MixedDough", "Furnace"}))
    if (auto point = RayTouchable(*go)) return FactoryMove{go, *point, nullptr, {}};

  engine::GameObject* cake = LastNamed(screen, kCake);
  auto cakePoint = cake ? engine::ScreenPointOf(*cake) : std::nullopt;

  // 2. Ingredients into the bowl.
  if (cakePoint)
    for (engine::GameObject* go : screen.FindPrefixed("DoughCooking"))
      if (auto point = ItemTouchable(*go)) return FactoryMove{go, *point, cake, *cakePoint};

  // 3. The choice the order asks for.
  if (!_choiceAt || now - *_choiceAt >= ChoiceWait) {
    if (auto move = Choice(screen)) {
      // A drag without an end point is put off. The choice time is not set, so the next call tries
      // again at once.
      if (move->target && !cakePoint) return std::nullopt;
      if (move->target) move->to = *cakePoint;
      // Until ChoiceWait has passed, calls skip the choice and go on to the next-step button. If
      // that button has not been tapped by then, the choice is made again.
      _choiceAt = now;
      return move;
    }
  }

  // 4. On to the next step.
  if (auto move = NextButton(screen)) {
    // The following step may then make its choice without waiting.
    _choiceAt.reset();
    return move;
  }
  return std::nullopt;
}

// Tries flasks, then forms, then colours; the first kind with an open button decides. A flask's
// move carries the cake as its target but no end point, which NextMove fills in.
std::optional<FactoryMove> FactoryDoughStrategy::Choice(const Screen& screen) const {
  const Preview preview = ReadPreview(screen);
  engine::GameObject* cake = LastNamed(screen, kCake);

  // The order's choice if it can be touched, else the first open one, so a missing preview does
  // not stop play.
  auto pick = [](const Choices& c) -> std::optional<std::pair<engine::GameObject*, engine::Vector2>> {
    if (c.wanted) return c.wanted;
    if (!c.open.empty()) return c.open.front();
    return std::nullopt;
  };

  const Choices flasks = Collect(screen, "DyeFlask_", [&](const engine::GameObject& go) {
    auto liquid = SpriteColor(go, "Liquid");
    return preview.dough && liquid && SameColor(*liquid, *preview.dough);
  });
  if (auto p = pick(flasks)) return FactoryMove{p->first, p->second, cake, {}};

  const Choices forms = Collect(screen, "FormButton_", [&](const engine::GameObject& go) {
    return !preview.form.empty() && go.name == "FormButton_" + preview.form;
  });
  if (auto p = pick(forms)) return FactoryMove{p->first, p->second, nullptr, {}};

  const Choices colors = Collect(screen, "ColorButton_", [&](const engine::GameObject& go) {
    auto color = SpriteColor(go, "Color");
    return preview.filling && color && SameColor(*color, *preview.filling);
  });
  if (auto p = pick(colors)) return FactoryMove{p->first, p->second, nullptr, {}};
  return std::nullopt;
}

// Needs two looks at the same place: with the button at x = 100, 104 and 104 on three looks, only
// the third can return a tap. Looks happen only when the earlier steps found no move.
std::optional<FactoryMove> FactoryDoughStrategy::NextButton(const Screen& screen) {
  engine::GameObject* button = LastNamed(screen, kNextButton);
  if (!button) {
    // A button that appears later has to settle afresh.
    _nextButtonWas.reset();
    return std::nullopt;
  }
  // Settled: where it stood when last looked at.
  const engine::Vector3 at = button->transform().position();
  const bool settled = _nextButtonWas && engine::Approximately(*_nextButtonWas, at);
  // Stored even when the button is still moving, so that the next look compares with this one.
  _nextButtonWas = at;
  if (!settled) return std::nullopt;
  if (auto point = ItemTouchable(*button)) return FactoryMove{button, *point, nullptr, {}};
  return std::nullopt;
}

}  // namespace app::autoplay
