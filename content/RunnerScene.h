#pragma once

namespace delivery {
class RunnerProgressbar;
}
namespace engine {
class GameObject;
class SceneBuilder;
}  // namespace engine

namespace content {

/// Names of the run's objects that the autoplayer and tests look for on screen.
inline constexpr const char* kRunnerFlyerName = "Flyer";
inline constexpr const char* kRunnerSnakeName = "Snake";
inline constexpr const char* kRunnerButtonUpName = "ButtonUp";
inline constexpr const char* kRunnerControllerName = "RunnerGameController";
/// The two obstacle templates and the end window.
inline constexpr const char* kRunnerSnakeAPath = "Games/Runner/Obstacles/SnakeGreen";
inline constexpr const char* kRunnerSnakeBPath = "Games/Runner/Obstacles/SnakeStriped";
inline constexpr const char* kRunnerEndWindowPath = "Games/Runner/EndWindow";

/// The deliverers' figures ("Games/Runner/Characters/character{0}"), the obstacles and the end window.
void RegisterRunnerContent();

/// The run's progress bar with an icon per deliverer and per client.
delivery::RunnerProgressbar* MakeRunnerProgressBar(engine::GameObject* parent);

/// The delivery run: camera follower, run controller and progress bar (started in that
/// order), the flyer, the course generator, the background and the fly-up button.
void BuildRunnerScene(engine::SceneBuilder& builder);

}  // namespace content
