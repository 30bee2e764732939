#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "net/AssetBundle.h"
#include "net/Web.h"

namespace net {

/// What became of one bundle request.
struct AssetBundleResponse {
  bool ok = false;
  int status = 0;      ///< HTTP status of the download; 0 when none was made or none answered
  std::string error;   ///< empty when ok
  bool timedOut = false;
  bool fromStore = false;  ///< served from the bundle store without a request
  std::shared_ptr<AssetBundle> bundle;
};

/// The bundle store: verified bundles kept under "AssetBundles/<name>/<hash>" of the cache
/// folder. A request names the bundle by name and 128-bit hash (32 hex digits) and gives the
/// CRC-32 the bytes must have; a bundle already in the store loads without a request, a
/// download whose bytes fail the CRC or do not read as a bundle fails and is not kept.
class AssetBundleStore {
 public:
  /// `done` runs in a later frame, never inside this call. A name that is not a plain file
  /// name or a hash that is not 32 hex digits fails without a request.
  static void Get(Web& web, const std::string& url, const std::string& name, const std::string& hash, uint32_t crc,
                  double timeoutSeconds, std::function<void(const AssetBundleResponse&)> done);
  static uint32_t Crc32(std::string_view bytes);
};

}  // namespace net
