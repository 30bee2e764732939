#include "support/LoopbackServer.h"
#include "support/TimingScale.h"

// Debian builds the library with these; the header must agree or the types differ.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#ifndef CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#endif
#ifndef CPPHTTPLIB_BROTLI_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#endif
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/World.h"

namespace {

enum class Kind { Body, Redirect, Truncate, Overlong, Stall, Drop };

// Fields are shared between kinds: body is the location for Redirect and the bytes actually sent
// for Truncate, Overlong and Stall. Only Truncate and Overlong read declaredLength, and only Body
// and Redirect read status.
struct Route {
  Kind kind = Kind::Body;
  std::string body;
  int status = 200;
  std::string contentType = "text/plain";
  size_t declaredLength = 0;
  double delay = 0;
};

// Returns -1 for a descriptor that is closed, not a socket, not connected (when peer is asked) or
// not IPv4, so a caller can probe arbitrary numbers.
int SocketPort(int fd, bool peer) {
  sockaddr_in a{};
  socklen_t len = sizeof a;
  int r = peer ? getpeername(fd, reinterpret_cast<sockaddr*>(&a), &len)
               : getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  if (r != 0 || a.sin_family != AF_INET) return -1;
  return ntohs(a.sin_port);
}

// The library gives handlers no socket, so a dropped answer finds the server end of this
// connection by its two ports and shuts it before anything is written.
void ShutConnection(int localPort, int remotePort) {
  // Starts after stdin, stdout and stderr. Both ports must match, because a client in this process
  // has the same pair reversed: with server port 40000 and client port 50000, only the server end
  // is local 40000, peer 50000.
  for (int fd = 3; fd < 4096; ++fd) {
    if (SocketPort(fd, false) == localPort && SocketPort(fd, true) == remotePort) {
      // Shut down but not closed: the library still owns the descriptor and closes it itself.
      shutdown(fd, SHUT_RDWR);
      return;
    }
  }
}

}  // namespace

struct LoopbackServer::Impl {
  httplib::Server server;
  std::thread thread;
  int port = 0;

  // Guards all the fields below, which the test thread and the handlers both use.
  mutable std::mutex mutex;
  std::condition_variable wake;
  bool stopping = false;
  std::map<std::string, Route> routes;
  std::map<std::string, int> hits;
  std::vector<std::string> requests;
  // Unlike requests, which holds bare paths, these keep the query string.
  std::vector<std::string> targets;
  std::map<std::string, std::string> lastHeaders;

  // The route is copied under the lock and answered from the copy, so a test may change it
  // meanwhile. Requests are recorded before any delay and also for unknown paths, so hits can rise
  // before the client has its answer.
  void Handle(const httplib::Request& req, httplib::Response& res) {
    Route route;
    bool known = false;
    {
      std::unique_lock lock(mutex);
      ++hits[req.path];
      requests.push_back(req.path);
      targets.push_back(req.target);
      lastHeaders.clear();
      for (const auto& [name, value] : req.headers) {
        std::string key = name;
        // Taking unsigned char matters: tolower is undefined for negative char values. Lower-case
        // keys let tests look up headers whatever case the client sent.
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
        lastHeaders[key] = value;
      }
      auto it = routes.find(req.path);
      if (it != routes.end()) {
        route = it->second;
        known = true;
      }
      // Waiting releases the mutex, so other requests and test calls go on. The stopping flag cuts
      // the delay short.
      if (route.delay > 0)
        wake.wait_for(lock, std::chrono::duration<double>(route.delay), [this] { return stopping; });
    }
    if (!known) {
      res.status = 404;
      res.set_content("not found", "text/plain");
      return;
    }
    switch (route.kind) {
      case Kind::Body:
        res.status = route.status;
        res.set_content(route.body, route.contentType);
        break;
      case Kind::Redirect:
        res.set_redirect(route.body, route.status);
        break;
      case Kind::Truncate:
        res.status = 200;
        // The provider runs after Handle has returned, so it owns a copy of the bytes. With "abc"
        // and a declared length of 10, the client gets 3 bytes and then the end of the connection.
        res.set_content_provider(route.declaredLength, route.contentType,
                                 [sent = route.body](size_t offset, size_t, httplib::DataSink& sink) {
                                   if (offset == 0 && !sent.empty()) sink.write(sent.data(), sent.size());
                                   return false;  // ends the connection short of the declared length
                                 });
        break;
      case Kind::Overlong:
        res.status = 200;
        // Everything is written in the first call, past the declared length. The body must be at
        // least that long, since later calls add nothing.
        res.set_content_provider(route.declaredLength, route.contentType,
                                 [sent = route.body](size_t offset, size_t, httplib::DataSink& sink) {
                                   if (offset == 0) sink.write(sent.data(), sent.size());
                                   return true;
                                 });
        break;
      case Kind::Stall:
        res.status = 200;
        res.set_chunked_content_provider(route.contentType,
                                         [this, sent = route.body](size_t offset, httplib::DataSink& sink) {
                                           if (offset == 0) return sink.write(sent.data(), sent.size());
                                           std::unique_lock lock(mutex);
                                           // Keeps the answer open after the first bytes until the
                                           // destructor sets stopping.
                                           wake.wait(lock, [this] { return stopping; });
                                           return false;
                                         });
        break;
      case Kind::Drop:
        ShutConnection(req.local_port, req.remote_port);
        break;
    }
  }

  // The caller must hold the mutex. An existing route is reused, so a delay set earlier survives a
  // later Serve or Redirect.
  Route& RouteFor(const std::string& path) { return routes[path]; }
};

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {
  // Writing to a connection the client already closed must fail, not end the test run.
  std::signal(SIGPIPE, SIG_IGN);
  Impl& s = *impl_;
  // One request per connection: no idle keep-alive threads to wait for when stopping.
  s.server.set_keep_alive_max_count(1);
  // Only GET is registered, so a POST never reaches Handle and is not recorded. The captured
  // reference stays valid because Impl lives on the heap.
  s.server.Get(".*", [&s](const httplib::Request& req, httplib::Response& res) { s.Handle(req, res); });
  // The system picks a free port, known before the thread starts, so url() works as soon as the
  // constructor returns.
  s.port = s.server.bind_to_any_port("127.0.0.1");
  if (s.port <= 0) throw std::runtime_error("loopback server: cannot bind 127.0.0.1");
  s.thread = std::thread([&s] { s.server.listen_after_bind(); });
  // stop() only works once the accept loop runs.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!s.server.is_running() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
  {
    // Setting the flag under the mutex keeps a handler from missing the wake-up between its check
    // and its sleep. It must come before stop and join, which would otherwise wait on a stalled
    // handler.
    std::lock_guard lock(impl_->mutex);
    impl_->stopping = true;
  }
  impl_->wake.notify_all();
  impl_->server.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

int LoopbackServer::port() const { return impl_->port; }

std::string LoopbackServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(impl_->port) + path;
}

void LoopbackServer::Serve(const std::string& path, std::string body, int status, std::string contentType) {
  std::lock_guard lock(impl_->mutex);
  Route& r = impl_->RouteFor(path);
  r.kind = Kind::Body;
  r.body = std::move(body);
  r.status = status;
  r.contentType = std::move(contentType);
}

void LoopbackServer::Redirect(const std::string& path, const std::string& location, int status) {
  std::lock_guard lock(impl_->mutex);
  Route& r = impl_->RouteFor(path);
  r.kind = Kind::Redirect;
  r.body = location;
  r.status = status;
}

// Works with any kind of answer. On a path with no route yet it creates one that answers 200 with
// an empty body.
void LoopbackServer::Delay(const std::string& path, double seconds) {
  std::lock_guard lock(impl_->mutex);
  impl_->RouteFor(path).delay = seconds;
}

void LoopbackServer::Truncate(const std::string& path, std::string sent, size_t declaredLength) {
  std::lock_guard lock(impl_->mutex);
  Route& r = impl_->RouteFor(path);
  r.kind = Kind::Truncate;
  r.body = std::move(sent);
  r.declaredLength = declaredLength;
}

void LoopbackServer::Overlong(const std::string& path, std::string body, size_t declaredLength) {
  std::lock_guard lock(impl_->mutex);
  Route& r = impl_->RouteFor(path);
  r.kind = Kind::Overlong;
  r.body = std::move(body);
  r.declaredLength = declaredLength;
}

void LoopbackServer::Stall(const std::string& path, std::string sent) {
  std::lock_guard lock(impl_->mutex);
  Route& r = impl_->RouteFor(path);
  r.kind = Kind::Stall;
  r.body = std::move(sent);
}

void LoopbackServer::Drop(const std::string& path) {
  std::lock_guard lock(impl_->mutex);
  impl_->RouteFor(path).kind = Kind::Drop;
}

int LoopbackServer::hits(const std::string& path) const {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->hits.find(path);
  return it == impl_->hits.end() ? 0 : it->second;
}

// Returns a copy, as handlers may append once the lock is released.
std::vector<std::string> LoopbackServer::requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests;
}

std::vector<std::string> LoopbackServer::targets() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->targets;
}

std::map<std::string, std::string> LoopbackServer::lastHeaders() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->lastHeaders;
}

int LoopbackServer::RefusedPort() {
  // Bound and never listening: the port stays ours, and every connection to it is refused.
  static const int port = [] {
    // Runs once per process, on the first call. The descriptor is left open on purpose, as closing
    // it would give the port up.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
      throw std::runtime_error("loopback server: cannot bind a refused port");
    return SocketPort(fd, false);
  }();
  return port;
}

// The condition is tested before the first step and again before giving up, so one that already
// holds returns true without stepping, even with no time allowed. The short sleep leaves time for
// the server threads.
bool StepWorldUntil(engine::World& world, const std::function<bool()>& done, double wallSeconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(ScaledSeconds(wallSeconds));
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    world.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}
