/*
 * Simulates the two-step in-app review, with outcomes that a test can set beforehand. RequestFlow
 * hands out a numbered flow and LaunchFlow uses it up; both settle the result and log it under the
 * mutex, then queue the callback outside it. Store page openings are only listed.
 */
#include "sdk/StoreReview.h"

#include <mutex>
#include <set>

namespace sdk {
namespace {

struct StoreReviewData {
  std::mutex mutex;
  ReviewResult requestOutcome{true, "", 0};
  ReviewResult launchOutcome{true, "", 0};
  // Flows requested but not yet launched.
  std::set<int> granted;
  int lastFlow = 0;
  std::vector<std::string> pages;
  std::vector<std::string> calls;
  CallbackQueue callbacks;  // last, so its worker is joined before the rest goes
};

StoreReviewData& StoreReviewState() {
  static StoreReviewData s;
  return s;
}

std::string Outcome(const ReviewResult& r) { return r.ok ? "ok" : "failed \"" + r.error + "\""; }

}  // namespace

void StoreReview::RequestFlow(std::function<void(const ReviewResult&)> done) {
  auto& s = StoreReviewState();
  ReviewResult result;
  {
    std::lock_guard lock(s.mutex);
    result = s.requestOutcome;
    if (result.ok) {
      // Numbers start at 1, so the 0 in a failed result cannot be mistaken for a granted flow.
      result.flow = ++s.lastFlow;
      s.granted.insert(result.flow);
    }
    s.calls.push_back("request " + Outcome(result));
  }
  // The result is captured by value, so changing the outcome later does not alter an answer
  // already queued. Queuing outside the lock lets the callback call LaunchFlow, which takes the
  // same mutex.
  if (done) s.callbacks.Deliver([done = std::move(done), result] { done(result); });
}

void StoreReview::LaunchFlow(int flow, std::function<void(const ReviewResult&)> done) {
  auto& s = StoreReviewState();
  ReviewResult result;
  {
    std::lock_guard lock(s.mutex);
    // Erasing is both the check and the use. After flow 1 is granted, the first launch removes it
    // and gets the set outcome; a second launch of 1 finds nothing and fails with "no review flow
    // 1". The flow is spent even when the set outcome is a failure.
    if (s.granted.erase(flow) == 0)
      result = {false, "no review flow " + std::to_string(flow), 0};
    else
      result = s.launchOutcome;
    s.calls.push_back("launch " + std::to_string(flow) + " " + Outcome(result));
  }
  if (done) s.callbacks.Deliver([done = std::move(done), result] { done(result); });
}

void StoreReview::OpenStorePage(std::string_view appId) {
  auto& s = StoreReviewState();
  std::lock_guard lock(s.mutex);
  s.pages.emplace_back(appId);
  s.calls.push_back("store page \"" + std::string(appId) + "\"");
}

void StoreReview::SetRequestOutcome(bool ok, std::string error) {
  auto& s = StoreReviewState();
  std::lock_guard lock(s.mutex);
  // The error text is dropped on success, so the default argument does not end up in a successful
  // result.
  s.requestOutcome = {ok, ok ? "" : std::move(error), 0};
}

void StoreReview::SetLaunchOutcome(bool ok, std::string error) {
  auto& s = StoreReviewState();
  std::lock_guard lock(s.mutex);
  s.launchOutcome = {ok, ok ? "" : std::move(error), 0};
}

std::vector<std::string> StoreReview::StorePagesOpened() {
  auto& s = StoreReviewState();
  std::lock_guard lock(s.mutex);
  return s.pages;
}

void StoreReview::SetCallbackMode(CallbackMode mode) { StoreReviewState().callbacks.SetMode(mode); }
size_t StoreReview::ReleaseHeld() { return StoreReviewState().callbacks.ReleaseHeld(); }
void StoreReview::WaitIdle() { StoreReviewState().callbacks.WaitIdle(); }

std::vector<std::string> StoreReview::Calls() {
  auto& s = StoreReviewState();
  std::lock_guard lock(s.mutex);
  return s.calls;
}

void StoreReview::Reset() {
  auto& s = StoreReviewState();
  // The queue is reset without holding the mutex, since a callback that calls this class would
  // wait for it.
  s.callbacks.Reset();
  std::lock_guard lock(s.mutex);
  s.requestOutcome = {true, "", 0};
  s.launchOutcome = {true, "", 0};
  s.granted.clear();
  s.lastFlow = 0;
  s.pages.clear();
  s.calls.clear();
}

}  // namespace sdk
