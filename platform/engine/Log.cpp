/*
 * Collects engine log and trace lines in one ring in memory and prints them as they are written.
 * Info, Warning, Error and Trace all end in Write, which stamps the line with the clock, cuts it
 * if too long, prints it where the settings say and then stores it. A single mutex guards the
 * lines and the settings, so lines are printed and stored in the same order.
 */
#include "engine/Log.h"

#include <cstdio>
#include <deque>

#include "engine/LogExcerpt.h"

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::deque<LogLine> lines;  // a ring: the newest kMaxLines
  bool tracing = false;
  bool problemsToStderr = false;
  std::function<void(const std::string&)> sink;
  std::function<double()> clock;
};

LogState& State() {
  static LogState state;
  return state;
}

// Long runs keep only the newest lines (a few megabytes at most); tests never come near this.
constexpr size_t kMaxLines = 20000;
// Longer lines are kept and printed cut: with the ring's count this bounds its memory.
constexpr size_t kMaxLineBytes = 4096;

// Gives "3.50 log warning: disk full" for a warning at 3.5 seconds, but "3.50 scene Main" for a
// trace line, which carries no level.
std::string Printed(const LogLine& line) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%.2f", line.time);
  std::string out = std::string(stamp) + " " + line.category + " ";
  // The game's own log says its level, so a reader tells a note from a problem.
  if (line.category == "log") {
    switch (line.level) {
      case LogLevel::Info: out += "info: "; break;
      case LogLevel::Warning: out += "warning: "; break;
      case LogLevel::Error: out += "error: "; break;
    }
  }
  return out + line.text;
}

}  // namespace

// The byte at the cut is the first one dropped; while it continues a character, the cut moves
// back. "abcé" is 5 bytes, so with keep = 4 the cut falls inside the é, moves to 3 and gives
// "abc... [5 bytes in all]". The note comes on top of `keep`, so a cut text can end up longer than
// that.
std::string LogExcerpt(std::string_view text, size_t keep) {
  if (text.size() <= keep) return std::string(text);
  size_t cut = keep;
  // Back to the start of a UTF-8 sequence: continuation bytes are 10xxxxxx.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "... [" + std::to_string(text.size()) + " bytes in all]";
}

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

void Log::SetProblemsToStderr(bool on) {
  std::lock_guard lock(State().mutex);
  State().problemsToStderr = on;
}

std::vector<LogLine> Log::Lines() {
  std::lock_guard lock(State().mutex);
  // A copy, so the caller can walk it without the lock while other threads go on writing.
  return {State().lines.begin(), State().lines.end()};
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
  // Held to the end of the call, also while the clock and the sink run: neither may call back into
  // Log, or the thread would deadlock on this mutex.
  std::lock_guard lock(s.mutex);
  LogLine line{s.clock ? s.clock() : 0.0, std::string(category),
               text.size() > kMaxLineBytes ? LogExcerpt(text, kMaxLineBytes) : std::string(text), level};
  // Tracing prints every line and takes precedence, so a problem is not printed a second time on
  // standard error.
  if (s.tracing) {
    std::string out = Printed(line);
    if (s.sink) {
      s.sink(out);
    } else {
      std::fputs(out.c_str(), stdout);
      std::fputc('\n', stdout);
    }
  } else if (s.problemsToStderr && level != LogLevel::Info && line.category == "log") {
    std::string out = Printed(line);
    std::fputs(out.c_str(), stderr);
    std::fputc('\n', stderr);
  }
  // Makes room before adding, so the ring never exceeds kMaxLines.
  if (s.lines.size() >= kMaxLines) s.lines.pop_front();
  s.lines.push_back(std::move(line));
}

}  // namespace engine
