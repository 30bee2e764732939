#pragma once
#include <deque>
#include <optional>

namespace di {
class Container;
}

namespace plexa {

class CrosspromoLoadManager;
class PlexaDataHolder;
class PlexaLoadersFactory;

// The queues' base has its own namespace: the JSON loaders' base is plexa::AbstractLoader.
namespace Crosspromo {

/// A queue that runs one operation at a time: each completion calls LoadNext, which takes
/// the next entry or ends the pass; work added to an active queue only lengthens it.
template <class T>
class AbstractLoader {
 public:
  virtual ~AbstractLoader() = default;

  void Inject(di::Container& c);
  bool Active() const { return _loadQueueActive; }
  const std::deque<T>& Queue() const { return _loadQueue; }

 protected:
  virtual void LoadNextOperation() = 0;

  /// Takes the first entry; none when the queue is empty.
  std::optional<T> GetNextLoadOperation() {
    if (_loadQueue.empty()) return std::nullopt;
    std::optional<T> out(std::move(_loadQueue.front()));
    _loadQueue.pop_front();
    return out;
  }
  void LoadStart() { SetQueueState(true); }
  void LoadNext() {
    if (_loadQueue.empty())
      SetQueueState(false);
    else
      LoadNextOperation();
  }

  PlexaDataHolder* _plexaDataHolder = nullptr;
  CrosspromoLoadManager* _crosspromoLoadManager = nullptr;
  PlexaLoadersFactory* _plexaLoadersFactory = nullptr;
  std::deque<T> _loadQueue;

 private:
  void SetQueueState(bool state) {
    if (!state) {
      _loadQueueActive = false;
      return;
    }
    if (_loadQueueActive) return;
    _loadQueueActive = true;
    LoadNext();
  }

  bool _loadQueueActive = false;
};

}  // namespace Crosspromo
}  // namespace plexa
