#pragma once
#include <functional>
#include <string>

// The small value types of the EngineAds stand-in.
namespace sdk::engineads {

/// How a shown ad ended.
enum class ShowResult { Failed, Skipped, Finished };

/// Where the app-wide banner sits.
enum class BannerPosition { TOP_CENTER, BOTTOM_CENTER };

/// What a banner load answers: `loadCallback` when it has loaded, `errorCallback` with the
/// network's message when it has not. Both come on the network's thread.
struct BannerLoadOptions {
  std::function<void()> loadCallback;
  std::function<void(const std::string&)> errorCallback;
};

}  // namespace sdk::engineads
