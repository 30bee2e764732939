#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace core {

/// The on-screen log of debug builds: the lines stored under "InGameLogConsole", drawn over
/// the top quarter of the screen.
class DebugConsole : public engine::Behaviour {
 public:
  static constexpr const char* PrefsKey = "InGameLogConsole";
  static constexpr size_t kMaxLines = 20;

  void Awake() override;
  void OnGUI() override;

  const std::vector<std::string>& lines() const { return _log; }

 private:
  void LogHandlerYield();

  std::string _lastValue;
  std::vector<std::string> _log;
  int _fontSize = 0;
  engine::Vector2 _scrSize;
};

}  // namespace core
