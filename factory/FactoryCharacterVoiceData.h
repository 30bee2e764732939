#pragma once
#include <string>
#include <vector>

#include "factory/Character.h"

namespace factory {

/// A walk-on character of a phase and the lines (localisation keys) it may say.
struct FactoryCharacterVoiceData {
  factory::Character _character = factory::Character::mirri;
  std::vector<std::string> _phrases;
};

}  // namespace factory
