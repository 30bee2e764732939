/*
 * Collects log lines that carry the advertising tag and shows them on the label, newest first.
 * Init must run on the main thread, since it records that thread's id; LogHandler compares against
 * it and passes lines from other threads to the main-thread queue, so Add alone changes the list
 * and label.
 */
#include "ads/mediation/MediationTestSuiteLogPanel.h"

#include "canvas/RectTransform.h"
#include "canvas/Text.h"
#include "core/IDebugService.h"
#include "di/Container.h"
#include "engine/Dispatcher.h"

namespace ads::mediation {

namespace {
constexpr const char* kTag = "DEBUG_ADS";
}

void MediationTestSuiteLogPanel::Inject(di::Container& c) { _debugService = c.TryResolve<core::IDebugService>(); }

void MediationTestSuiteLogPanel::Init() {
  if (!_debugService || _log.connected()) return;
  // Set before subscribing, because a line may arrive as soon as the handler is connected.
  _mainThread = std::this_thread::get_id();
  _log = _debugService->OnLog().Subscribe([this](const std::string& m) { LogHandler(m); });
}

void MediationTestSuiteLogPanel::LogHandler(const std::string& log) {
  if (log.find(kTag) == std::string::npos) return;
  if (std::this_thread::get_id() == _mainThread) {
    Add(log);
    return;
  }
  // A line logged off the main thread joins the panel in the next frame's dispatch.
  engine::Ref<MediationTestSuiteLogPanel> self(this);
  engine::MainThread::Post([self, log] {
    if (MediationTestSuiteLogPanel* panel = self.get()) panel->Add(log);
  });
}

void MediationTestSuiteLogPanel::Add(const std::string& log) {
  if (_logList.size() >= MaxLines) _logList.pop_back();
  _logList.push_front(log);
  std::string text;
  for (const std::string& line : _logList) text += line + "\n";
  if (canvas::Text* label = _logLabel.get()) label->text = std::move(text);
  // The height follows the line count: three lines give 3 * 38 + 10 = 124.
  if (canvas::RectTransform* rect = _logLabelRectTransform.get())
    rect->SetHeight(static_cast<float>(_logList.size()) * LineHeight + Padding);
}

}  // namespace ads::mediation
