/*
 * Builds the whole course in one go: Init fills a pool for each obstacle template, walks along x
 * placing one obstacle per step and then sets the end window. GenerateObstacle decides between top
 * and bottom and draws the height, and GenerateNextObstacle takes a copy from a random pool and
 * places it. Init has to come first, because both rely on the pools and the height range it
 * prepares.
 */
#include "delivery/RunnerObstacleController.h"

#include <algorithm>

#include "delivery/RunnerEndWindow.h"
#include "delivery/RunnerObstacle.h"
#include "di/Container.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace delivery {

namespace {
float PivotY(const engine::Ref<engine::GameObject>& pivot) { return pivot ? pivot->transform().position().y : 0; }
}  // namespace

void RunnerObstacleController::Init(float distance, float flowerDistance) {
  for (const engine::Template* t : obstaclePrefabs)
    if (t) obstaclesPool.push_back(std::make_unique<core::GenericPool<RunnerObstacle>>(_container, *t, PoolCapacity, &transform()));
  const engine::Vector3 origin = transform().position();
  // Pivots at 5 and -5 with a passage of 3 give 7.
  obstacleGenerationDelta = PivotY(topPivot) - PivotY(bottomPivot) - minimumPassageWight;
  // Default spacing and a distance of 100 put obstacles at offsets 8, 14 and so on up to 86, below
  // the limit of 90. A spacing of 0 or less places none instead of looping forever.
  for (float x = origin.x + firstObstacleGenerationDistance;
       x - transform().position().x < distance - cooldownZone && distanceBetweenObstacles > 0; x += distanceBetweenObstacles)
    GenerateObstacle(x, origin.y, origin.z);
  if (!window || !_container) {
    engine::Log::Warning("runner course has no end window template");
    return;
  }
  engine::GameObject* go = _container->InstantiatePrefab(*window, &transform());
  RunnerEndWindow* end = go ? go->GetComponentInChildren<RunnerEndWindow>(true) : nullptr;
  WindowInstance = end;
  if (!end) return;
  if (engine::GameObject* light = end->LightInWindow()) light->SetActive(false);
  end->transform().SetPosition({transform().position().x + flowerDistance + distance, PivotY(bottomPivot), 0});
}

void RunnerObstacleController::GenerateObstacle(float x, float y, float z) {
  if (engine::Random::Range(0.0f, 1.0f) > 0.5f) {
    const float r = engine::Random::Range(4.0f, 4.8f);
    GenerateNextObstacle({x, y + PivotY(topPivot) - r, z}, {0, 0, 180});
  } else {
    // Ordering the bounds keeps the range valid when the delta is under 4: 7 gives 4 to 7, 3 gives
    // 3 to 4.
    const float r = engine::Random::Range(std::min(4.0f, obstacleGenerationDelta), std::max(4.0f, obstacleGenerationDelta));
    GenerateNextObstacle({x, y + PivotY(bottomPivot) + r, z}, {0, 0, 0});
  }
}

void RunnerObstacleController::GenerateNextObstacle(engine::Vector3 position, engine::Vector3 eulerAngles) {
  if (obstaclesPool.empty()) return;
  auto& pool = obstaclesPool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(obstaclesPool.size())))];
  RunnerObstacle* obstacle = pool->GetObjectFromPool();
  if (!obstacle) return;
  obstacle->transform().SetParent(&transform());
  obstacle->transform().SetPosition(position);
  obstacle->transform().SetLocalEulerAngles(eulerAngles);
  spawnedObstacles.emplace_back(obstacle);
}

}  // namespace delivery
