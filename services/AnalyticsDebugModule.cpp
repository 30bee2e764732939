/*
 * Collects the log lines that carry the analytics tag and shows them in two views. A line is
 * stripped of its colour markup, stamped with the local time and kept; then the whole text is
 * rebuilt from the kept lines that pass the filters. Lines logged on a thread other than the one
 * that ran InitInner are posted to the main thread before they touch the list or the views.
 */
#include "services/AnalyticsDebugModule.h"

#include <chrono>
#include <cstdio>

#include "core/IDebugService.h"
#include "di/Container.h"
#include "engine/Dispatcher.h"
#include "engine/Time.h"

namespace services {

namespace {

constexpr const char* kTag = "ANALYTICS";

// The part must not be empty: find would match at the same place forever. The search resumes at
// the cut, not at the start.
void RemoveAll(std::string& text, const std::string& part) {
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

// "hh:mm:ss" on a 12-hour clock without a day-half mark.
std::string LocalTimePrefix() {
  using namespace std::chrono;
  const auto now = engine::Time::LocalNow();
  const auto seconds = duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
  // The second modulo brings a negative remainder into 0 to 86399: -1 second becomes 86399, which
  // is 23:59:59.
  long daySeconds = static_cast<long>(((seconds % 86400) + 86400) % 86400);
  int hour = static_cast<int>(daySeconds / 3600) % 12;
  // Hours 0 and 12 both leave 0 here and are written as 12, so 00:05:09 gives "12:05:09" and
  // 13:05:09 gives "01:05:09".
  if (hour == 0) hour = 12;
  char out[16];
  std::snprintf(out, sizeof out, "%02d:%02ld:%02ld", hour, (daySeconds / 60) % 60, daySeconds % 60);
  return out;
}

}  // namespace

void AnalyticsDebugModule::Inject(di::Container& c) {
  AbstractDebugModule::Inject(c);
  _debugService = c.TryResolve<core::IDebugService>();
}

void AnalyticsDebugModule::InitInner() {
  if (!_debugService) return;
  // Set before subscribing, because OnRawLog compares each caller's thread with it.
  _mainThread = std::this_thread::get_id();
  _rawLog = _debugService->OnRawLog().Subscribe([this](const std::string& m) { OnRawLog(m); });
  _overlaySettings.Init();
  _filtersSettings.Init([this] { RefreshViews(); });
}

void AnalyticsDebugModule::OnRawLog(const std::string& message) {
  if (message.find(kTag) == std::string::npos) return;
  if (std::this_thread::get_id() == _mainThread) {
    Add(message);
    return;
  }
  // Lines logged off the main thread join the views in the next frame's dispatch.
  engine::Ref<AnalyticsDebugModule> self(this);
  // The lambda holds a Ref and its own copy of the text, since the module and the caller's string
  // may both be gone when it runs.
  engine::MainThread::Post([self, message] {
    if (AnalyticsDebugModule* module = self.get()) module->Add(message);
  });
}

void AnalyticsDebugModule::Add(const std::string& message) {
  std::string clean = message;
  RemoveAll(clean, std::string("<color=#FF00FF>") + kTag + ": ");
  RemoveAll(clean, "</color>");
  _logMessages.push_back(LocalTimePrefix() + ": " + clean);
  RefreshViews();
}

void AnalyticsDebugModule::RefreshViews() {
  std::string text;
  for (auto it = _logMessages.rbegin(); it != _logMessages.rend(); ++it) {
    // Filters act when the text is built, not when a line is stored, so a line hidden now can come
    // back after a filter change.
    if (!_filtersSettings.Shows(*it)) continue;
    if (!text.empty()) text += '\n';
    text += *it;
  }
  if (AnalyticsLogView* v = _debugPanelAnalyticsLogView.get()) v->Refresh(text);
  if (AnalyticsLogView* v = _commonAnalyticsLogView.get()) v->Refresh(text);
}

void AnalyticsDebugModule::Show() {
  AbstractDebugModule::Show();
  if (AnalyticsLogView* v = _debugPanelAnalyticsLogView.get()) v->SetState(true);
}

void AnalyticsDebugModule::Hide() {
  AbstractDebugModule::Hide();
  if (AnalyticsLogView* v = _debugPanelAnalyticsLogView.get()) v->SetState(false);
}

}  // namespace services
