/*
 * Runs the store review as a routine of two waits: first for a flow, then for the launch of that
 * flow. Each store callback posts its answer to the main thread, where it fills a Step that the
 * routine polls until done. The error action runs at most once, since each failure ends the
 * routine.
 */
#include "services/GoogleInappReview.h"

#include "engine/Application.h"
#include "engine/Dispatcher.h"
#include "sdk/StoreReview.h"

namespace services {

// One step's answer, filled on the main thread by the posted continuation.
struct GoogleInappReview::Step {
  bool done = false;
  sdk::ReviewResult result;
};

GoogleInappReview::GoogleInappReview()
    : _hasClient(engine::Application::platform() == engine::RuntimePlatform::Android) {}

engine::Routine GoogleInappReview::StartReview(std::function<void()> onErrorCallback) {
  if (!_hasClient) {
    if (onErrorCallback) onErrorCallback();
    co_return;
  }
  // Shared with the callback, so an answer that comes after the routine is gone still has a valid
  // Step to write to.
  auto request = std::make_shared<Step>();
  std::function<void(const sdk::ReviewResult&)> onRequest = [request](const sdk::ReviewResult& r) {
    // Posting keeps the writes to the Step on the main thread, so the flag and the result need no
    // lock.
    engine::MainThread::Post([request, r] {
      request->result = r;
      request->done = true;
    });
  };
  sdk::StoreReview::RequestFlow(onRequest);
  std::function<bool()> requestDone = [request] { return request->done; };
  auto waitRequest = engine::WaitUntil(requestDone);
  co_await waitRequest;
  if (!request->result.ok) {
    if (onErrorCallback) onErrorCallback();
    co_return;
  }
  auto launch = std::make_shared<Step>();
  std::function<void(const sdk::ReviewResult&)> onLaunch = [launch](const sdk::ReviewResult& r) {
    engine::MainThread::Post([launch, r] {
      launch->result = r;
      launch->done = true;
    });
  };
  // The launch needs the flow from the first answer, which is why the request must have succeeded
  // by here.
  sdk::StoreReview::LaunchFlow(request->result.flow, onLaunch);
  std::function<bool()> launchDone = [launch] { return launch->done; };
  auto waitLaunch = engine::WaitUntil(launchDone);
  co_await waitLaunch;
  // A successful launch ends the routine without telling the caller.
  if (!launch->result.ok && onErrorCallback) onErrorCallback();
}

}  // namespace services
