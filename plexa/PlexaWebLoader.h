#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "net/AssetBundle.h"
#include "plexa/AssetBundlesData.h"
#include "plexa/ServerId.h"

namespace ui {
class ILocalizationController;
}

namespace plexa {

/// Fetches every remote file of the services SDK over the server chain: the CDN, then the
/// main server, then the regional server of the current raw language. `Fetch` runs in the
/// routine that awaits it; `Load` runs as a routine of its own on this loader's object.
/// Nothing is queued or shared between calls.
class PlexaWebLoader : public engine::Behaviour {
 public:
  enum class LoadMode { Default = 0, AssetBundle = 1 };

  /// A finished request as the success callback sees it; valid only during the callback.
  struct Request {
    std::string url;
    int status = 0;
    /// The body as it arrived (text or bytes).
    std::string text;
    /// The loaded bundle, in `AssetBundle` mode.
    std::shared_ptr<net::AssetBundle> assetBundle;
  };
  /// What a fetch ends with: `ok` when a server of the chain answered with success.
  struct Result {
    bool ok = false;
    Request request;
  };
  using SuccessCallback = std::function<void(const Request&)>;
  using FailCallback = std::function<void()>;

  /// Seconds per attempt for files, and for asset bundles. Settings: tests shorten them.
  static constexpr double RequestTimeout = 15;
  double requestTimeout = RequestTimeout;
  double assetBundleRequestTimeout = 300;

  void Inject(di::Container& c) override;

  /// Fetches `url` (relative to the service root), first from `Cdn`, into `result`; ends when
  /// a server answered or the last server of the chain failed.
  engine::Routine Fetch(std::string url, Result& result);
  /// The same, reported to callbacks. Either callback may be
  /// empty; `failCallback` runs only after the last server of the chain failed.
  void Load(const std::string& url, SuccessCallback successCallback, FailCallback failCallback);
  /// The same for an asset bundle, named to the bundle store by `Name` and `Hash` and checked
  /// against `Crc`.
  void LoadAssetBundle(const std::string& url, SuccessCallback successCallback, FailCallback failCallback,
                       const AssetBundleData& assetBundleData);

  /// The absolute URL of `url` on that server; empty while no service root is set.
  static std::string GetServerUrl(const std::string& url, ServerId serverId);

 private:
  struct PendingRequest;
  std::shared_ptr<PendingRequest> CreateWebRequest(const std::string& url, ServerId serverId, LoadMode loadMode,
                                                   const std::optional<AssetBundleData>& assetBundleData);
  engine::Routine LoadFromPlexa(std::string url, Result& result, LoadMode loadMode,
                                std::optional<AssetBundleData> assetBundleData);
  engine::Routine Deliver(std::string url, SuccessCallback successCallback, FailCallback failCallback,
                          LoadMode loadMode, std::optional<AssetBundleData> assetBundleData);
  /// The server to try after `failed`, or none when the chain ends.
  std::optional<ServerId> NextServer(ServerId failed) const;

  ui::ILocalizationController* _localizationController = nullptr;
};

}  // namespace plexa
