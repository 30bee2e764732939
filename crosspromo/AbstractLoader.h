#pragma once
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace di {
class Container;
}

namespace plexa {

class PlexaDataHolder;
class PlexaLoadersFactory;
class PlexaWebLoader;

// The queues' base has its own namespace: the JSON loaders' base is plexa::AbstractLoader.
namespace Crosspromo {

/// A queue that loads one entry at a time in one loop routine, run on the web loader's object.
/// A failed entry waits out `RetryDelay` outside the queue, then rejoins it at the end; work
/// added to a running queue only lengthens it.
template <class T>
class AbstractLoader {
 public:
  static constexpr float RetryDelay = 5;

  AbstractLoader() = default;
  AbstractLoader(const AbstractLoader&) = delete;
  AbstractLoader& operator=(const AbstractLoader&) = delete;
  virtual ~AbstractLoader();

  void Inject(di::Container& c);
  /// True while an entry loads or one is queued; entries waiting out their pause do not count.
  bool Active() const { return _running && !_pausing; }

 protected:
  /// Loads one entry; sets `failed` to have it tried again after the pause.
  virtual engine::Routine LoadOperation(T operation, bool& failed) = 0;
  /// Appends unless the same entry is queued already.
  virtual void Append(T operation) = 0;

  /// Starts the loop unless it is loading.
  void LoadStart();
  /// The web loader, which also runs the loop; null once it is gone.
  PlexaWebLoader* WebLoader() const { return _host.get(); }

  PlexaDataHolder* _plexaDataHolder = nullptr;
  PlexaLoadersFactory* _plexaLoadersFactory = nullptr;
  std::deque<T> _loadQueue;

 private:
  engine::Routine Run();
  // Moves the entries whose pause is over to the end of the queue, in the order they failed.
  void RejoinDue();
  bool AnyDue() const;

  engine::Ref<PlexaWebLoader> _host;
  engine::RoutineHandle _loop;
  // Failed entries and the game time from which they may load again.
  std::vector<std::pair<double, T>> _retries;
  bool _running = false;
  bool _pausing = false;
};

}  // namespace Crosspromo
}  // namespace plexa
