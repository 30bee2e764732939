#pragma once
#include <memory>
#include <vector>

#include "core/GenericPool.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Template.h"

namespace delivery {

class RunnerEndWindow;
class RunnerObstacle;

/// Lays out the course: obstacles hanging from above or standing from below every few
/// units, then the end window. Copies come from pools filled before anything is placed.
class RunnerObstacleController : public engine::Behaviour {
 public:
  static constexpr int PoolCapacity = 10;

  std::vector<const engine::Template*> obstaclePrefabs;
  const engine::Template* window = nullptr;
  engine::Ref<engine::GameObject> topPivot;
  engine::Ref<engine::GameObject> bottomPivot;
  float distanceBetweenObstacles = 6;
  float firstObstacleGenerationDistance = 8;
  float minimumPassageWight = 3;
  float cooldownZone = 10;
  std::vector<engine::Ref<RunnerObstacle>> spawnedObstacles;
  engine::Ref<RunnerEndWindow> WindowInstance;
  float obstacleGenerationDelta = 0;

  void Inject(di::Container& c) override { _container = &c; }

  /// Once per run: the win distance and half the visible width.
  void Init(float distance, float flowerDistance);
  void GenerateObstacle(float x, float y, float z);
  void GenerateNextObstacle(engine::Vector3 position, engine::Vector3 eulerAngles);

  const std::vector<std::unique_ptr<core::GenericPool<RunnerObstacle>>>& Pools() const { return obstaclesPool; }

 private:
  di::Container* _container = nullptr;
  std::vector<std::unique_ptr<core::GenericPool<RunnerObstacle>>> obstaclesPool;
};

}  // namespace delivery
