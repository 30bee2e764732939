/*
 * Keeps one process-wide set of listeners, a count of worlds and the stamp of the last frame, all
 * guarded by a single mutex. Attach and Detach move the count that Running reads. BeginFrame
 * stores the new stamp first, then hands it to the listeners, so Last already agrees with what
 * they receive.
 */
#include "engine/FrameGate.h"

#include <map>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct FrameGateData {
  std::mutex mutex;
  int worlds = 0;
  FrameGate::Stamp last;
  size_t nextId = 1;
  std::map<size_t, FrameGate::Listener> listeners;  // by id: the order they were added
};

FrameGateData& FrameGateState() {
  static FrameGateData s;
  return s;
}

}  // namespace

size_t FrameGate::Add(Listener listener) {
  std::lock_guard lock(FrameGateState().mutex);
  size_t id = FrameGateState().nextId++;
  FrameGateState().listeners.emplace(id, std::move(listener));
  return id;
}

void FrameGate::Remove(size_t id) {
  std::lock_guard lock(FrameGateState().mutex);
  FrameGateState().listeners.erase(id);
}

bool FrameGate::Running() {
  std::lock_guard lock(FrameGateState().mutex);
  return FrameGateState().worlds > 0;
}

FrameGate::Stamp FrameGate::Last() {
  std::lock_guard lock(FrameGateState().mutex);
  return FrameGateState().last;
}

void FrameGate::Attach() {
  std::lock_guard lock(FrameGateState().mutex);
  // Only the first world resets the stamp; one attached beside another leaves it as it is.
  if (FrameGateState().worlds++ == 0) FrameGateState().last = {};
}

void FrameGate::Detach() {
  std::lock_guard lock(FrameGateState().mutex);
  if (FrameGateState().worlds > 0) --FrameGateState().worlds;
}

void FrameGate::BeginFrame(int64_t frame, double unscaledTime) {
  // Called from a copy, after the lock is released: the mutex is not recursive, so a listener
  // calling Add, Remove or Last would otherwise deadlock.
  std::vector<Listener> listeners;
  {
    std::lock_guard lock(FrameGateState().mutex);
    FrameGateState().last = {frame, unscaledTime};
    for (const auto& [id, listener] : FrameGateState().listeners) listeners.push_back(listener);
  }
  for (const auto& listener : listeners) listener({frame, unscaledTime});
}

}  // namespace engine
