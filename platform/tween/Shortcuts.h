#pragma once
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/Math.h"
#include "tween/Tween.h"

namespace engine {
class Transform;
}

namespace tween {

/// How an absolute rotation turns: the shortest way on each axis, or straight to the
/// angles given, whole turns included (0 to 720 spins twice).
enum class RotateMode { Fast, FastBeyond360 };

namespace detail {
Tween MakeValue(std::function<float()> get, std::function<void(float)> set, float end, float duration);
Tween MakeValue(std::function<int()> get, std::function<void(int)> set, int end, float duration);
Tween MakeValue(std::function<engine::Vector3()> get, std::function<void(engine::Vector3)> set,
                engine::Vector3 end, float duration);
Tween MakeValue(std::function<engine::Color()> get, std::function<void(engine::Color)> set, engine::Color end,
                float duration);
}  // namespace detail

/// Tweens a value through a getter and a setter; the getter's type (float, int, Vector3, Color)
/// picks the kind. Give it a target (SetTarget) when the setter writes to a scene object.
/// Start values are read on the first update after the delay.
template <class Get, class Set, class T>
Tween To(Get get, Set set, T end, float duration) {
  using R = std::decay_t<std::invoke_result_t<Get&>>;
  using V = std::conditional_t<std::is_same_v<R, double>, float, R>;
  static_assert(std::is_same_v<V, float> || std::is_same_v<V, int> || std::is_same_v<V, engine::Vector3> ||
                    std::is_same_v<V, engine::Color>,
                "value tweens take float, int, Vector3 or Color");
  return detail::MakeValue(std::function<V()>(std::move(get)), std::function<void(V)>(std::move(set)),
                           static_cast<V>(end), duration);
}

/// Tweens only the alpha of a colour read and written through a getter and a setter.
Tween Alpha(std::function<engine::Color()> get, std::function<void(engine::Color)> set, float endAlpha,
            float duration);

// Transform tweens: their target is the transform's game object.
Tween LocalMove(engine::Transform& t, engine::Vector3 end, float duration);
Tween LocalMoveX(engine::Transform& t, float end, float duration);
Tween LocalMoveY(engine::Transform& t, float end, float duration);
Tween LocalMoveZ(engine::Transform& t, float end, float duration);
Tween Move(engine::Transform& t, engine::Vector3 end, float duration);
Tween MoveX(engine::Transform& t, float end, float duration);
Tween MoveY(engine::Transform& t, float end, float duration);
Tween MoveZ(engine::Transform& t, float end, float duration);
/// Local Euler angles in degrees. With SetRelative the angles are added (any size).
Tween LocalRotate(engine::Transform& t, engine::Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tween Scale(engine::Transform& t, engine::Vector3 end, float duration);
Tween Scale(engine::Transform& t, float end, float duration);

/// Moves along a Catmull-Rom curve from where the transform stands through the points
/// (world or local positions; offsets from the start with SetRelative). A first point on the
/// start is dropped. With SetSpeedBased the duration is a speed along the subdivided curve.
Tween Path(engine::Transform& t, std::vector<engine::Vector3> points, float duration, int resolution = 10);
Tween LocalPath(engine::Transform& t, std::vector<engine::Vector3> points, float duration, int resolution = 10);

/// Runs `fn` after `seconds` (scaled time unless SetUpdate(true)); it is the completion callback.
Tween DelayedCall(float seconds, std::function<void()> fn);

}  // namespace tween
