#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// One line of the engine log or of the run trace.
struct LogLine {
  double time = 0;        ///< game time in seconds when it was written
  std::string category;   ///< "log" for the engine log; "scene", "popup", "sound"... for trace lines
  std::string text;
  LogLevel level = LogLevel::Info;
};

/// The engine log and the run trace. The newest lines are kept in memory (tests read them) and,
/// when tracing is on, printed as "<time> <category> <text>". Safe to call from any thread.
class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);

  /// A notable event for `--trace` ("scene", "popup", "sound", "analytics", "ad", "web", "url").
  static void Trace(std::string_view category, std::string_view text);

  static void SetTracing(bool on);
  /// Warnings and errors of the engine log also go to standard error while tracing is off
  /// (with it on they are in the trace). The program turns this on; tests leave it off.
  static void SetProblemsToStderr(bool on);
  static bool Tracing();
  /// Where printed lines go; standard output by default.
  static void SetSink(std::function<void(const std::string&)> sink);

  /// Every line kept since the last Clear (engine log and trace alike).
  static std::vector<LogLine> Lines();
  static std::vector<LogLine> Lines(std::string_view category);
  /// True when any kept line of the category contains the text.
  static bool Contains(std::string_view category, std::string_view text);
  static void Clear();

  /// Game time used to stamp lines; the world sets it.
  static void SetClock(std::function<double()> clock);

 private:
  static void Write(LogLevel level, std::string_view category, std::string_view text);
};

}  // namespace engine
