#pragma once
#include <string>
#include <utility>

#include "core/LevelId.h"

namespace core {

/// A scene's record: its level, path and name. Nothing in the app makes or reads one.
class LevelData {
 public:
  LevelData() = default;
  LevelData(LevelId level, std::string levelPath, std::string levelName)
      : _level(level), _levelPath(std::move(levelPath)), _levelName(std::move(levelName)) {}

  LevelId Level() const { return _level; }
  const std::string& LevelPath() const { return _levelPath; }
  const std::string& LevelName() const { return _levelName; }

 private:
  LevelId _level = LevelId::Logo;
  std::string _levelPath;
  std::string _levelName;
};

}  // namespace core
