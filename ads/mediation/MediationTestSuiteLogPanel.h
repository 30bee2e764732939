#pragma once
#include <deque>
#include <string>
#include <thread>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace canvas {
class RectTransform;
class Text;
}  // namespace canvas
namespace core {
class IDebugService;
}

namespace ads::mediation {

/// The newest advertising log lines of the run, newest first, on the test screen. It
/// collects from start, whether the screen is open or not.
class MediationTestSuiteLogPanel : public engine::Behaviour {
 public:
  static constexpr size_t MaxLines = 50;
  static constexpr float LineHeight = 38;
  static constexpr float Padding = 10;

  /// Set on the template.
  engine::Ref<canvas::RectTransform> _logLabelRectTransform;
  engine::Ref<canvas::Text> _logLabel;

  void Inject(di::Container& c) override;
  void Init();
  const std::deque<std::string>& Lines() const { return _logList; }

 private:
  void LogHandler(const std::string& log);
  void Add(const std::string& log);

  core::IDebugService* _debugService = nullptr;
  std::deque<std::string> _logList;
  std::thread::id _mainThread;
  engine::Connection _log;
};

}  // namespace ads::mediation
