#pragma once
#include <functional>
#include <memory>

#include "engine/Routine.h"

namespace services {

/// The store's in-app review: ask for a flow, launch it; any failure runs the error action.
class GoogleInappReview {
 public:
  GoogleInappReview();
  /// The store's answers arrive on its own thread and reach the routine through the dispatcher.
  engine::Routine StartReview(std::function<void()> onErrorCallback);

 private:
  struct Step;
  bool _hasClient = false;  // the store client exists on Android only
};

}  // namespace services
