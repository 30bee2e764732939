#include "app/autoplay/RunnerStrategy.h"

#include <limits>

#include "app/autoplay/Finger.h"
#include "app/autoplay/Screen.h"
#include "content/RunnerScene.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "physics/Camera.h"
#include "physics/Collider.h"
#include "physics/InputDriver.h"

namespace app::autoplay {

namespace {

// How far past the flyer a snake still counts as ahead, in world units (half the flyer and
// half a snake), turned into pixels through the camera that shows them.
constexpr float kPassedUnits = 1.0f;

}  // namespace

bool RunnerStrategy::Applies(const Screen& screen) const {
  engine::GameObject* button = screen.FindFirst(content::kRunnerButtonUpName);
  return button && Screen::PointOf(*button).has_value();
}

void RunnerStrategy::Play(const Screen& screen, Finger& finger) {
  engine::GameObject* button = screen.FindFirst(content::kRunnerButtonUpName);
  engine::GameObject* flyer = screen.FindFirst(content::kRunnerFlyerName);
  if (!button || !flyer) return;
  auto flyerAt = Screen::PointOf(*flyer);
  engine::Camera* camera = engine::CameraFor(*flyer);
  if (!flyerAt || !camera) return;
  const float pixelsPerUnit = static_cast<float>(engine::Screen::height()) / (2 * camera->orthographicSize);
  const float middle = static_cast<float>(engine::Screen::height()) / 2;

  // The nearest snake still ahead, that is still on the course.
  float nearest = std::numeric_limits<float>::max();
  bool hanging = false;
  bool found = false;
  for (engine::GameObject* snake : screen.Find(content::kRunnerSnakeName)) {
    auto* collider = snake->GetComponent<engine::Collider>();
    if (!collider || !collider->participates()) continue;
    auto at = Screen::PointOf(*snake);
    if (!at || at->x < flyerAt->x - kPassedUnits * pixelsPerUnit || at->x >= nearest) continue;
    nearest = at->x;
    hanging = at->y > middle;
    found = true;
  }
  const bool rise = found ? !hanging : flyerAt->y < middle;
  if (rise && !finger.Holding()) {
    if (auto point = Screen::Reachable(*button)) finger.Hold(*point, screen.world().time().unscaledTime);
  } else if (!rise && finger.Holding()) {
    finger.Lift(screen.world().time().unscaledTime);
  }
}

void RunnerStrategy::Leave(const Screen& screen, Finger& finger) {
  if (finger.Holding()) finger.Lift(screen.world().time().unscaledTime);
}

}  // namespace app::autoplay
