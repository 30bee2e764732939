#include "engine/Log.h"

#include <cstdio>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<LogLine> lines;
  bool tracing = false;
  std::function<void(const std::string&)> sink;
  std::function<double()> clock;
};

LogState& State() {
  static LogState state;
  return state;
}

// Long runs keep only the newest lines; tests never come near this.
constexpr size_t kMaxLines = 200000;

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, "log", text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, "log", text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, "log", text); }
void Log::Trace(std::string_view category, std::string_view text) { Write(LogLevel::Info, category, text); }

void Log::SetTracing(bool on) {
  std::lock_guard lock(State().mutex);
  State().tracing = on;
}

bool Log::Tracing() {
  std::lock_guard lock(State().mutex);
  return State().tracing;
}

void Log::SetSink(std::function<void(const std::string&)> sink) {
  std::lock_guard lock(State().mutex);
  State().sink = std::move(sink);
}

void Log::SetClock(std::function<double()> clock) {
  std::lock_guard lock(State().mutex);
  State().clock = std::move(clock);
}

std::vector<LogLine> Log::Lines() {
  std::lock_guard lock(State().mutex);
  return State().lines;
}

std::vector<LogLine> Log::Lines(std::string_view category) {
  std::lock_guard lock(State().mutex);
  std::vector<LogLine> out;
  for (const auto& l : State().lines)
    if (l.category == category) out.push_back(l);
  return out;
}

bool Log::Contains(std::string_view category, std::string_view text) {
  std::lock_guard lock(State().mutex);
  for (const auto& l : State().lines)
    if (l.category == category && l.text.find(text) != std::string::npos) return true;
  return false;
}

void Log::Clear() {
  std::lock_guard lock(State().mutex);
  State().lines.clear();
}

void Log::Write(LogLevel level, std::string_view category, std::string_view text) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  LogLine line{s.clock ? s.clock() : 0.0, std::string(category), std::string(text), level};
  if (s.tracing) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.2f", line.time);
    std::string out = std::string(stamp) + " " + line.category + " ";
    if (level == LogLevel::Warning) out += "warning: ";
    if (level == LogLevel::Error) out += "error: ";
    out += line.text;
    if (s.sink) {
      s.sink(out);
    } else {
      std::fputs(out.c_str(), stdout);
      std::fputc('\n', stdout);
    }
  }
  if (s.lines.size() >= kMaxLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxLines / 2);
  s.lines.push_back(std::move(line));
}

}  // namespace engine
