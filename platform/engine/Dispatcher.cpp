/*
 * Carries actions from any thread to the one that calls Drain, through a single process-wide queue
 * guarded by a mutex.
 */
#include "engine/Dispatcher.h"

#include "engine/Log.h"

#include <exception>

namespace engine {
namespace {
std::mutex g_mutex;
std::deque<std::function<void()>> g_queue;
}  // namespace

void MainThread::Post(std::function<void()> action) {
  std::lock_guard lock(g_mutex);
  g_queue.push_back(std::move(action));
}

void MainThread::Drain() {
  {
    // Most frames bring nothing; an empty batch would still allocate.
    std::lock_guard lock(g_mutex);
    if (g_queue.empty()) return;
  }
  // Swapping the queue out lets actions run without the lock, so an action may itself call Post;
  // Clear no longer reaches this batch.
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(g_mutex);
    batch.swap(g_queue);
  }
  for (auto& action : batch) {
    // One action's exception is logged and the rest still run.
    try {
      action();
    } catch (const std::exception& e) {
      Log::Error(std::string("main-thread action failed: ") + e.what());
    }
  }
}

size_t MainThread::Pending() {
  std::lock_guard lock(g_mutex);
  return g_queue.size();
}

void MainThread::Clear() {
  std::lock_guard lock(g_mutex);
  g_queue.clear();
}

}  // namespace engine
