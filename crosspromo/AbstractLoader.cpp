#include "crosspromo/AbstractLoader.h"

#include "di/Container.h"
#include "engine/Time.h"
#include "plexa/PlexaDataHolder.h"
#include "plexa/PlexaLoadersFactory.h"
#include "plexa/PlexaWebLoader.h"
#include "crosspromo/AppInfoLoadOperation.h"
#include "crosspromo/ResourceLoadOperation.h"

namespace plexa::Crosspromo {

template <class T>
AbstractLoader<T>::~AbstractLoader() {
  // The loop runs on another object and refers to this queue.
  if (PlexaWebLoader* host = _host.get()) host->StopRoutine(_loop);
}

template <class T>
void AbstractLoader<T>::Inject(di::Container& c) {
  _plexaDataHolder = c.TryResolve<PlexaDataHolder>();
  _plexaLoadersFactory = c.TryResolve<PlexaLoadersFactory>();
  _host = c.TryResolve<PlexaWebLoader>();
}

template <class T>
void AbstractLoader<T>::LoadStart() {
  PlexaWebLoader* host = _host.get();
  if (!host || (_running && !_pausing)) return;
  // A pausing loop starts over, so that new work loads at once.
  if (_running) host->StopRoutine(_loop);
  _running = true;
  _pausing = false;
  _loop = host->StartRoutine(Run());
}

template <class T>
bool AbstractLoader<T>::AnyDue() const {
  const double now = engine::Time::time();
  for (const auto& [due, op] : _retries)
    if (due <= now) return true;
  return false;
}

template <class T>
void AbstractLoader<T>::RejoinDue() {
  const double now = engine::Time::time();
  for (auto it = _retries.begin(); it != _retries.end();) {
    if (it->first <= now) {
      Append(std::move(it->second));
      it = _retries.erase(it);
    } else {
      ++it;
    }
  }
}

template <class T>
engine::Routine AbstractLoader<T>::Run() {
  // Locals live outside the loop and waits are named: g++ 12 destroys loop-scoped coroutine
  // locals and co_await temporaries more than once.
  std::optional<T> op;
  bool failed = false;
  engine::Routine load;
  engine::detail::WaitAwaiter due;
  while (true) {
    RejoinDue();
    if (!_loadQueue.empty()) {
      op.emplace(std::move(_loadQueue.front()));
      _loadQueue.pop_front();
      failed = false;
      load = LoadOperation(*op, failed);
      co_await load;
      if (failed) _retries.emplace_back(engine::Time::time() + RetryDelay, std::move(*op));
      continue;
    }
    if (_retries.empty()) break;
    _pausing = true;
    due = engine::WaitUntil([this] { return AnyDue(); });
    co_await due;
    _pausing = false;
  }
  _running = false;
}

template class AbstractLoader<AppInfoLoadOperation>;
template class AbstractLoader<ResourceLoadOperation>;

}  // namespace plexa::Crosspromo
