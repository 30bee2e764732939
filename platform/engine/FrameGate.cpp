#include "engine/FrameGate.h"

#include <map>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct State {
  std::mutex mutex;
  int worlds = 0;
  FrameGate::Stamp last;
  size_t nextId = 1;
  std::map<size_t, FrameGate::Listener> listeners;  // by id: the order they were added
};

State& S() {
  static State s;
  return s;
}

}  // namespace

size_t FrameGate::Add(Listener listener) {
  std::lock_guard lock(S().mutex);
  size_t id = S().nextId++;
  S().listeners.emplace(id, std::move(listener));
  return id;
}

void FrameGate::Remove(size_t id) {
  std::lock_guard lock(S().mutex);
  S().listeners.erase(id);
}

bool FrameGate::Running() {
  std::lock_guard lock(S().mutex);
  return S().worlds > 0;
}

FrameGate::Stamp FrameGate::Last() {
  std::lock_guard lock(S().mutex);
  return S().last;
}

void FrameGate::Attach() {
  std::lock_guard lock(S().mutex);
  if (S().worlds++ == 0) S().last = {};
}

void FrameGate::Detach() {
  std::lock_guard lock(S().mutex);
  if (S().worlds > 0) --S().worlds;
}

void FrameGate::BeginFrame(int64_t frame, double unscaledTime) {
  std::vector<Listener> listeners;
  {
    std::lock_guard lock(S().mutex);
    S().last = {frame, unscaledTime};
    for (const auto& [id, listener] : S().listeners) listeners.push_back(listener);
  }
  for (const auto& listener : listeners) listener({frame, unscaledTime});
}

}  // namespace engine
