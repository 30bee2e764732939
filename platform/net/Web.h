#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/World.h"

namespace net {

using RequestId = uint64_t;

/// The outcome of one GET.
template <class Body>
struct BasicResponse {
  bool ok = false;        ///< the transfer completed and the status is 2xx
  int status = 0;         ///< HTTP status; 0 when no HTTP answer arrived
  Body body;              ///< what arrived (also on an error status)
  std::string error;      ///< empty when ok; "timeout" when timed out; else the transfer error
  bool timedOut = false;
};

using Response = BasicResponse<std::string>;
using BytesResponse = BasicResponse<std::vector<uint8_t>>;

/// HTTP and HTTPS GET for one world. Transfers run inside the frame's dispatch step
/// without blocking it, and completions are called there, on the main thread.
class Web : public engine::WorldModule {
 public:
  explicit Web(engine::World& world);
  ~Web() override;
  Web(const Web&) = delete;
  Web& operator=(const Web&) = delete;

  /// Starts a GET; `done` runs in a later frame (never inside this call), and may move the
  /// body out of the response. `timeoutSeconds` bounds the whole transfer; 0 or less means
  /// no limit. A body past the settings' `webBodyLimitBytes`, or one that would take the
  /// bodies of all transfers in flight past `webBodiesInFlightLimitBytes`, fails as "too large".
  RequestId GetText(const std::string& url, double timeoutSeconds, std::function<void(Response&)> done);
  RequestId GetBytes(const std::string& url, double timeoutSeconds,
                     std::function<void(const BytesResponse&)> done);

  /// Drops a request; its callback never runs. False when it is not pending.
  bool Cancel(RequestId id);
  size_t pending() const;
  /// Bytes the bodies of the transfers in flight hold now (what the budget counts).
  int64_t bodyBytesHeld() const;

  /// Advances the transfers and calls the completions of those that ended.
  /// The world calls this every frame; tests need not.
  void Poll();

 private:
  struct Transfer;
  struct Curl;

  RequestId Start(const std::string& url, double timeoutSeconds, std::function<void(Response&)> done);
  void Finish(Transfer& t);

  std::unique_ptr<Curl> curl_;
  std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
  RequestId nextId_ = 1;
};

/// Named base URLs for the outside services, so tests can point them at 127.0.0.1.
class Urls {
 public:
  static void Set(const std::string& name, const std::string& url);
  /// The URL set under `name`, else `defaultUrl`.
  static std::string Get(const std::string& name, const std::string& defaultUrl);
  static void Reset();
};

}  // namespace net
