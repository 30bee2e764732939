#pragma once

namespace app {

/// SIGTERM, SIGINT and SIGHUP ask the run to stop at the end of its frame, so that the
/// preferences and the trace are written out; a second one ends the process at once, as
/// the signal's default would have.
class StopSignals {
 public:
  /// Installs the handlers for the whole process. A SIGINT or SIGHUP the parent ignores (a
  /// background job, nohup) stays ignored.
  static void Install();
  /// The first stop signal received, or 0.
  static int Received();
  /// "SIGTERM", "SIGINT" or "SIGHUP" ("a signal" for any other).
  static const char* Name(int signal);
};

}  // namespace app
