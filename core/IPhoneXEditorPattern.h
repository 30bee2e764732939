#pragma once
#include "engine/Component.h"

namespace core {

/// Marks an object in the scene; no behaviour.
class IPhoneXEditorPattern : public engine::Behaviour {};

}  // namespace core
