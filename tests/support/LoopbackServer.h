#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class World;
}

/// A real HTTP server on 127.0.0.1 (a free port), answering on its own threads inside the
/// test process. Routes are exact paths (the query is ignored); an unknown path answers
/// 404 "not found". Stops and joins when destroyed.
class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const;
  /// "http://127.0.0.1:<port><path>"
  std::string url(const std::string& path) const;

  /// Answers `path` with this body and status.
  void Serve(const std::string& path, std::string body, int status = 200,
             std::string contentType = "text/plain");
  /// Answers `path` with a redirect to `location`.
  void Redirect(const std::string& path, const std::string& location, int status = 302);
  /// Waits this long before answering `path` (whatever the answer is).
  void Delay(const std::string& path, double seconds);
  /// Answers 200 declaring `declaredLength` bytes, sends only `sent`, then closes.
  void Truncate(const std::string& path, std::string sent, size_t declaredLength);
  /// Answers 200 declaring `declaredLength` bytes and sends all of `body` (more than that).
  void Overlong(const std::string& path, std::string body, size_t declaredLength);
  /// Answers 200 without a declared length, sends `sent`, then holds the connection open
  /// until the server stops.
  void Stall(const std::string& path, std::string sent);
  /// Reads the request and closes the connection without answering.
  void Drop(const std::string& path);

  /// Requests seen for `path` (any answer, also unknown paths).
  int hits(const std::string& path) const;
  /// Paths of every request, in arrival order.
  std::vector<std::string> requests() const;
  /// The raw target of every request (path and query, as sent, not decoded), in arrival order.
  std::vector<std::string> targets() const;
  /// Headers of the last request, names in lower case.
  std::map<std::string, std::string> lastHeaders() const;

  /// A port on 127.0.0.1 where connections are refused (bound for the whole run, never listening).
  static int RefusedPort();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

/// Steps the world until `done` holds or `wallSeconds` of real time (times the build's timing
/// scale) pass; returns whether it held.
/// For work that runs on the wall clock (sockets), where game time says nothing.
bool StepWorldUntil(engine::World& world, const std::function<bool()>& done, double wallSeconds = 5.0);
