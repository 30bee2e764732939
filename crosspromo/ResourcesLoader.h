#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Routine.h"
#include "plexa/AppInfoData.h"
#include "crosspromo/AbstractLoader.h"
#include "crosspromo/ResourceLoadOperation.h"

namespace plexa {

class CrosspromoController;

/// The queue of promoted apps' media: one download at a time; a failed one goes back to
/// the end of the queue and is tried again 5 s later. A download replaces the cached copy
/// only with a body that passes its check (`MediaCheck`); a failed check keeps the old copy
/// and logs the file and the reason.
class ResourcesLoader : public Crosspromo::AbstractLoader<ResourceLoadOperation> {
 public:
  void Inject(di::Container& c);
  /// Raised with the cache path of each copy saved.
  engine::Sink<const std::string&> OnResourceLoaded() { return engine::Sink<const std::string&>(_onResourceLoaded); }

  /// Queues the app's banner, interstitial, rewarded video, big and small icon (each unless
  /// its URL is queued already), then starts the queue. An app whose identifier or chosen
  /// language code is not a plain name queues nothing (with a log line); an app in no
  /// category of the platform data queues no icons (with a log line).
  void AddToQueue(const AppInfoData* appInfoData, const std::string& languageCode);
  /// Queues one medium again (unless its URL is queued already) and starts the queue.
  void AddToQueue(ResourceLoadOperation operation);
  /// Queues again the download last seen for that cache path, if any.
  void Reload(const std::string& savePath);
  /// Empties the queue; the download in flight goes on.
  void ResetQueue(const std::vector<const AppInfoData*>& appInfos, const std::string& languageCode);

 protected:
  engine::Routine LoadOperation(ResourceLoadOperation operation, bool& failed) override;
  void Append(ResourceLoadOperation operation) override;

 private:
  void Append(std::string url, std::string savePath);

  CrosspromoController* _crosspromoController = nullptr;
  // The download of each cache path seen in this run, to fetch a dropped copy again.
  std::map<std::string, std::string> _downloadUrls;
  engine::Event<const std::string&> _onResourceLoaded;
};

}  // namespace plexa
