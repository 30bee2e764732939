// The EngineAds stand-in: per-placement loads answer by the kit's draws and reach every
// listener, shown ads play on the kit's ad screen, and the one banner answers its load
// through the callbacks it was given.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>

#include "sdk/NetworkEvent.h"
#include "sdk/engineads/Advertisement.h"
#include "sdk/engineads/Banner.h"

namespace sdk::engineads {
namespace {

// Keeps ad placements and one app-wide banner in a single mutex-guarded state object and turns
// calls on them into listener or callback events. A load marks its placement as loading, hands two
// answers to the kit, and the chosen answer updates the placement before telling listeners; a show
// uses up the ready mark and plays through the kit. The banner keeps its own loaded marks and
// answers only the callbacks passed to its load, never the listeners. State changes happen under
// the lock, while listeners and callbacks run after it is released, because they may call back
// into functions that take the same mutex.
struct Placement {
  bool loading = false;
  bool ready = false;
};

struct EngineAdsData {
  std::mutex mutex;
  bool initialized = false;
  std::map<std::string, Placement> placements;
  // The banner.
  BannerPosition position = BannerPosition::BOTTOM_CENTER;
  std::map<std::string, bool> bannerLoaded;  // per placement: its last banner loaded
  bool bannerVisible = false;
  bool bannerDestroyed = false;
  std::string bannerShown;
};

// Built on first use, so it needs no set-up order with other statics. Callers lock the mutex
// themselves, and it is not recursive: a function holding it must not call another that locks it.
EngineAdsData& EngineAdsState() {
  static EngineAdsData s;
  return s;
}

using ListenerCall = std::function<void(IEngineAdsListener&)>;
// The event's argument is itself a function to run on a listener, so one event carries all four
// kinds of callback.
NetworkEvent<const ListenerCall&>& Listeners() {
  static NetworkEvent<const ListenerCall&> listeners;
  return listeners;
}

void Tell(const ListenerCall& call) { Listeners().Raise(call); }

// The message is captured by value, so the call owns its text.
void TellError(const std::string& message) {
  Tell([message](IEngineAdsListener& l) { l.OnEngineAdsDidError(message); });
}

}  // namespace

// ---------------------------------------------------------------- Advertisement

void Advertisement::SetMetaData(const MetaData& metaData) {
  std::string call = "SetMetaData " + metaData.category();
  for (const auto& [key, value] : metaData.values()) call += " " + key + "=" + value;
  Kit().Record(call);
}

void Advertisement::Initialize(const std::string& gameId, bool testMode, bool enablePerPlacementLoad) {
  // Both flags go only into the log entry: game "g" in test mode without per-placement loading
  // gives "Initialize g test".
  Kit().Record("Initialize " + gameId + (testMode ? " test" : "") + (enablePerPlacementLoad ? " per-placement" : ""));
  std::lock_guard lock(EngineAdsState().mutex);
  EngineAdsState().initialized = true;
}

bool Advertisement::isInitialized() {
  std::lock_guard lock(EngineAdsState().mutex);
  return EngineAdsState().initialized;
}

engine::Connection Advertisement::AddListener(IEngineAdsListener* listener) {
  // Only the raw pointer is kept and it is dereferenced on each call, so the listener must be
  // non-null and outlive its connection.
  return Listeners().Subscribe([listener](const ListenerCall& call) { call(*listener); });
}

void Advertisement::Load(const std::string& placementId) {
  Kit().Record("Load " + placementId);
  bool ready = false;
  {
    std::lock_guard lock(EngineAdsState().mutex);
    auto& p = EngineAdsState().placements[placementId];
    // The running load will answer for this call too; the repeat still appears in the call log.
    if (p.loading) return;
    ready = p.ready;
    // A new placement starts with both flags false, so it becomes loading; a ready one stays not
    // loading and skips the kit's draw.
    p.loading = !ready;
  }
  auto tellReady = [placementId] { Tell([placementId](IEngineAdsListener& l) { l.OnEngineAdsReady(placementId); }); };
  if (ready) {
    Kit().Deliver(tellReady);
    return;
  }
  Kit().AnswerLoad(
      placementId,
      [placementId, tellReady] {
        {
          std::lock_guard lock(EngineAdsState().mutex);
          // Ready is set before listeners hear of it, so one that checks IsReady or calls Show
          // from its callback finds the ad.
          EngineAdsState().placements[placementId] = Placement{false, true};
        }
        tellReady();
      },
      [placementId](const std::string& text) {
        {
          std::lock_guard lock(EngineAdsState().mutex);
          // Clearing the loading flag as well lets the next Load ask again; left set, the
          // placement would return early for good.
          EngineAdsState().placements[placementId] = Placement{};
        }
        TellError(text);
      });
}

bool Advertisement::IsReady(const std::string& placementId) {
  std::lock_guard lock(EngineAdsState().mutex);
  auto it = EngineAdsState().placements.find(placementId);
  // Uses find rather than indexing, so asking about an unknown placement adds no entry.
  return it != EngineAdsState().placements.end() && it->second.ready;
}

void Advertisement::Show(const std::string& placementId) {
  Kit().Record("Show " + placementId);
  bool ready = false;
  {
    std::lock_guard lock(EngineAdsState().mutex);
    auto& p = EngineAdsState().placements[placementId];
    ready = p.ready;
    // One load pays for one show: a second Show without a new load takes the not-ready path. The
    // loading flag is left alone, so a load under way can still complete.
    p.ready = false;
  }
  if (!ready) {
    Kit().Deliver([placementId] {
      TellError("Placement " + placementId + " is not ready");
      Tell([placementId](IEngineAdsListener& l) { l.OnEngineAdsDidFinish(placementId, ShowResult::Failed); });
    });
    return;
  }
  // Played to its end it finishes; a network that never rewards has it skipped.
  auto finished = std::make_shared<std::atomic<bool>>(false);
  // Both callbacks share the flag, which outlives this call: the first sets it when the ad has
  // played, the second reads it on closing to choose Finished or Skipped.
  Kit().PlayFullScreen(
      placementId, [finished] { *finished = true; },
      [placementId, finished] {
        const ShowResult result = *finished ? ShowResult::Finished : ShowResult::Skipped;
        Tell([placementId, result](IEngineAdsListener& l) { l.OnEngineAdsDidFinish(placementId, result); });
      });
  Kit().Deliver([placementId] { Tell([placementId](IEngineAdsListener& l) { l.OnEngineAdsDidStart(placementId); }); });
}

std::string Advertisement::version() { return "4.4.1"; }

AdNetworkKit& Advertisement::Kit() {
  static AdNetworkKit kit("EngineAds");
  return kit;
}

void Advertisement::Reset() {
  Kit().Reset();
  // Listeners are dropped before the state lock is taken, so the two locks are not nested here.
  Listeners().Clear();
  std::lock_guard lock(EngineAdsState().mutex);
  EngineAdsState().initialized = false;
  EngineAdsState().placements.clear();
  EngineAdsState().position = BannerPosition::BOTTOM_CENTER;
  EngineAdsState().bannerLoaded.clear();
  EngineAdsState().bannerVisible = false;
  EngineAdsState().bannerDestroyed = false;
  EngineAdsState().bannerShown.clear();
}

// ---------------------------------------------------------------- Banner

void Banner::SetPosition(BannerPosition position) {
  Advertisement::Kit().Record(std::string("Banner.SetPosition ") +
                              (position == BannerPosition::TOP_CENTER ? "TOP_CENTER" : "BOTTOM_CENTER"));
  std::lock_guard lock(EngineAdsState().mutex);
  EngineAdsState().position = position;
}

void Banner::Load(const std::string& placementId, BannerLoadOptions options) {
  Advertisement::Kit().Record("Banner.Load " + placementId);
  Advertisement::Kit().AnswerLoad(
      placementId,
      [placementId, loaded = std::move(options.loadCallback)] {
        {
          std::lock_guard lock(EngineAdsState().mutex);
          EngineAdsState().bannerLoaded[placementId] = true;
        }
        if (loaded) loaded();
      },
      [error = std::move(options.errorCallback)](const std::string& text) {
        // Either callback may be empty. A failed load leaves the loaded mark alone, so a banner
        // loaded earlier for this placement can still be shown.
        if (error) error(text);
      });
}

void Banner::Show(const std::string& placementId) {
  Advertisement::Kit().Record("Banner.Show " + placementId);
  std::lock_guard lock(EngineAdsState().mutex);
  // Without a loaded banner nothing changes: if "a" is on display and "b" never loaded, Show of
  // "b" leaves "a" visible.
  if (!EngineAdsState().bannerLoaded[placementId]) return;
  EngineAdsState().bannerVisible = true;
  EngineAdsState().bannerDestroyed = false;
  EngineAdsState().bannerShown = placementId;
}

void Banner::Hide(bool destroy) {
  Advertisement::Kit().Record(std::string("Banner.Hide ") + (destroy ? "true" : "false"));
  std::lock_guard lock(EngineAdsState().mutex);
  EngineAdsState().bannerVisible = false;
  // The loaded marks and the shown placement survive, which is what lets a later Show bring the
  // banner back and clear this flag.
  if (destroy) EngineAdsState().bannerDestroyed = true;
}

bool Banner::visible() {
  std::lock_guard lock(EngineAdsState().mutex);
  return EngineAdsState().bannerVisible;
}
bool Banner::destroyed() {
  std::lock_guard lock(EngineAdsState().mutex);
  return EngineAdsState().bannerDestroyed;
}
std::string Banner::shownPlacement() {
  std::lock_guard lock(EngineAdsState().mutex);
  return EngineAdsState().bannerShown;
}
BannerPosition Banner::position() {
  std::lock_guard lock(EngineAdsState().mutex);
  return EngineAdsState().position;
}

}  // namespace sdk::engineads
