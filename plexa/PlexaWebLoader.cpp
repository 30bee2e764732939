/*
 * Downloads a file by trying servers one after another inside a coroutine. Each attempt is a
 * PendingRequest held by both sides: the web callback fills it in and sets its flag, and
 * LoadFromPlexa waits for that flag, then either hands over the result or asks NextServer where to
 * go. Fetch awaits that loop directly, while the two Load methods start it through Deliver, which
 * turns the outcome into a callback.
 */
#include "plexa/PlexaWebLoader.h"

#include <utility>

#include "di/Container.h"
#include "engine/World.h"
#include "net/AssetBundleStore.h"
#include "net/Web.h"
#include "plexa/Consts.h"
#include "ui/ILocalizationController.h"

namespace plexa {

// State of one attempt. The callback holds its own shared_ptr, so the record stays valid even if
// the routine is gone when the answer comes.
struct PlexaWebLoader::PendingRequest {
  bool finished = false;
  bool ok = false;
  Request result;
};

void PlexaWebLoader::Inject(di::Container& c) { _localizationController = &c.Resolve<ui::ILocalizationController>(); }

engine::Routine PlexaWebLoader::Fetch(std::string url, Result& result) {
  // `result` is written through a reference across waits, so the caller's object must live until
  // the routine ends.
  co_await LoadFromPlexa(std::move(url), result, LoadMode::Default, std::nullopt);
}

void PlexaWebLoader::Load(const std::string& url, SuccessCallback successCallback, FailCallback failCallback) {
  // Deliver takes its arguments by value because the routine can go on after this call returns,
  // when the caller's `url` may no longer exist.
  StartRoutine(Deliver(url, std::move(successCallback), std::move(failCallback), LoadMode::Default, std::nullopt));
}

void PlexaWebLoader::LoadAssetBundle(const std::string& url, SuccessCallback successCallback, FailCallback failCallback,
                                     const AssetBundleData& assetBundleData) {
  StartRoutine(Deliver(url, std::move(successCallback), std::move(failCallback), LoadMode::AssetBundle, assetBundleData));
}

std::string PlexaWebLoader::GetServerUrl(const std::string& url, ServerId serverId) {
  return Consts::RootFolderUrl(SubDomain(serverId), url);
}

std::shared_ptr<PlexaWebLoader::PendingRequest> PlexaWebLoader::CreateWebRequest(
    const std::string& url, ServerId serverId, LoadMode loadMode, const std::optional<AssetBundleData>& assetBundleData) {
  auto pending = std::make_shared<PendingRequest>();
  const std::string absolute = GetServerUrl(url, serverId);
  if (absolute.empty()) {
    // No server is known: the attempt fails at once, without a request.
    pending->finished = true;
    // Finished with `ok` still false, this looks to LoadFromPlexa like a failed download, so it
    // moves on to the next server.
    return pending;
  }
  pending->result.url = absolute;
  net::Web& web = engine::World::Current().Module<net::Web>();
  // Bundle mode without bundle data would fall through to the text request; LoadAssetBundle always
  // passes the data.
  if (loadMode == LoadMode::AssetBundle && assetBundleData) {
    // An absent name or hash is passed to the store as an empty string.
    net::AssetBundleStore::Get(web, absolute, assetBundleData->Name.value_or(""), assetBundleData->Hash.value_or(""),
                               assetBundleData->Crc, assetBundleRequestTimeout,
                               [pending](const net::AssetBundleResponse& r) {
                                 pending->ok = r.ok;
                                 pending->result.status = r.status;
                                 pending->result.assetBundle = r.bundle;
                                 // The flag is set last, so a waiter that sees it finds the other
                                 // fields filled.
                                 pending->finished = true;
                               });
  } else {
    web.GetText(absolute, requestTimeout, [pending](net::Response& r) {
      pending->ok = r.ok;
      pending->result.status = r.status;
      // A body may be megabytes: never two copies, and none kept of a failed attempt.
      if (r.ok) pending->result.text = std::move(r.body);
      pending->finished = true;
    });
  }
  return pending;
}

std::optional<ServerId> PlexaWebLoader::NextServer(ServerId failed) const {
  // For a language whose regional server is Cis, the order is Cdn, Plexa, Cis; a regional server
  // has no case of its own, so its failure ends the chain.
  switch (failed) {
    case ServerId::Cdn:
      return ServerId::Plexa;
    case ServerId::Plexa:
      // The language is read only now, when the main server has failed.
      return _localizationController ? Consts::RegionsServer(_localizationController->CurrentRawLanguageCode())
                                     : std::nullopt;
    default:
      return std::nullopt;
  }
}

engine::Routine PlexaWebLoader::Deliver(std::string url, SuccessCallback successCallback, FailCallback failCallback,
                                        LoadMode loadMode, std::optional<AssetBundleData> assetBundleData) {
  // Lives in this coroutine's frame, which keeps it valid for LoadFromPlexa and for the reference
  // the success callback receives.
  Result result;
  co_await LoadFromPlexa(std::move(url), result, loadMode, std::move(assetBundleData));
  if (!result.ok) {
    // At most one of the two callbacks runs, and an empty one is skipped.
    if (failCallback) failCallback();
  } else if (successCallback) {
    successCallback(result.request);
  }
}

engine::Routine PlexaWebLoader::LoadFromPlexa(std::string url, Result& result, LoadMode loadMode,
                                              std::optional<AssetBundleData> assetBundleData) {
  // Locals live outside the loop and the wait is a named awaiter: g++ 12 destroys loop-scoped
  // coroutine locals and co_await temporaries more than once.
  std::optional<ServerId> server = ServerId::Cdn;
  std::shared_ptr<PendingRequest> request;
  engine::detail::WaitAwaiter finished;
  // Clears whatever a reused Result held, so `ok` is true afterwards only if this call succeeded.
  result = Result();
  while (server) {
    request = CreateWebRequest(url, *server, loadMode, assetBundleData);
    PendingRequest* pending = request.get();
    // The raw pointer is good for the whole wait because `request` holds the record until the next
    // attempt replaces it.
    finished = engine::WaitUntil([pending] { return pending->finished; });
    co_await finished;
    if (request->ok) {
      result.ok = true;
      result.request = std::move(request->result);
      co_return;
    }
    // A failed attempt's status is dropped with its record; when no server is left, the caller
    // gets `ok` false, an empty url and status 0.
    server = NextServer(*server);
  }
}

}  // namespace plexa
