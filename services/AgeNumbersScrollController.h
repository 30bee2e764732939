#pragma once
#include "engine/Component.h"

namespace services {

/// Marks the keypad's strip of digit keys; it has no behaviour of its own.
class AgeNumbersScrollController : public engine::Behaviour {};

}  // namespace services
