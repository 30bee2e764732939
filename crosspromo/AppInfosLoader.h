#pragma once
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Routine.h"
#include "plexa/AppInfoData.h"
#include "crosspromo/AbstractLoader.h"
#include "crosspromo/AppInfoLoadOperation.h"

namespace plexa {

/// The queue of promoted apps' information: one fetch at a time; a failed app comes back
/// at the end of the queue 5 s later, again and again until it loads.
class AppInfosLoader : public Crosspromo::AbstractLoader<AppInfoLoadOperation> {
 public:
  engine::Sink<const AppInfoData&> OnAppInfoLoaded() { return engine::Sink<const AppInfoData&>(_onAppInfoLoaded); }

  /// Queues the app unless it is queued already (first with priority, else last), then
  /// starts the queue. An identifier that is not a plain name is dropped with a log line.
  void AddToQueue(const std::string& bundleId, bool highPriority);
  void AddToQueue(const std::vector<std::string>* bundleIds);
  void ResetQueue() { _loadQueue.clear(); }

 protected:
  engine::Routine LoadOperation(AppInfoLoadOperation operation, bool& failed) override;
  void Append(AppInfoLoadOperation operation) override;

 private:
  bool Queued(const std::string& bundleId) const;

  engine::Event<const AppInfoData&> _onAppInfoLoaded;
};

}  // namespace plexa
