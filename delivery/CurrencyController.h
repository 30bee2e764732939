#pragma once
#include <memory>

#include "core/SerializedPrefsInt.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/RunLocal.h"
#include "tween/Tween.h"

namespace engine {
struct Template;
}

namespace delivery {

/// The stars: a stored count under "STARS_COUNT" and a displayed count that runs up to it
/// after each addition, optionally with stars flying to the counter.
class CurrencyController {
 public:
  static constexpr const char* StarsReceiptPrefabPath = "GUI/StarReceiptPrefab";
  static constexpr const char* StarsPrefsKey = "STARS_COUNT";
  static constexpr const char* EndPointTag = "COINS_END_POINT";
  static constexpr float CountUpTime = 0.3f;
  static constexpr float FlightCounterDelay = 1.2f;
  static constexpr int MaxFlyingStars = 10;

  /// Raised at every step of the displayed count.
  static engine::Sink<> OnStarsCountChange() { return engine::Sink<>(_run->onStarsCountChange); }

  /// The displayed count.
  static int Stars();
  /// Null when the resource is missing.
  static const engine::Template* StarReceiptPrefab();
  static core::SerializedPrefsInt& StarsPrefs();

  /// Stores the new total at once; the displayed count follows after `delay` seconds. A
  /// count-up still running is cut, so the display always ends on the stored count.
  static void AddStars(int count, float delay);
  /// With stars flying from `startPoint` to the object tagged "COINS_END_POINT" (no flight
  /// without one).
  static void AddStars(int count, engine::Vector3 startPoint, int layer);
  static void AddStars(int count, engine::Vector3 startPoint, engine::Vector3 endPoint, int layer);
  /// The flight alone: between 1 and 10 stars; nothing without a template.
  static void ReceiptCurrencyAnimation(const engine::Template* prefab, int count, engine::Vector3 startPoint,
                                       engine::Vector3 endPoint, int layer, float time);

 private:
  // The displayed count lives for a run of the app.
  struct RunData {
    engine::Event<> onStarsCountChange;
    std::unique_ptr<core::SerializedPrefsInt> starsPrefs;
    bool cachedLoaded = false;
    int cachedStarsValue = 0;
    tween::Tween countUp;
  };
  inline static engine::RunLocal<RunData> _run;
};

}  // namespace delivery
