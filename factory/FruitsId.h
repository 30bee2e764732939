#pragma once
#include "engine/Component.h"

namespace factory {

/// A marker without data.
class FruitsId : public engine::Behaviour {};

}  // namespace factory
