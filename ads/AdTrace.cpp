/*
 * Builds the space-separated trace line of an ad event and takes a provider id apart into the
 * network and zone that such a line needs.
 */
#include "ads/AdTrace.h"

#include "engine/Log.h"

namespace ads {
namespace {
std::string Part(std::string_view s) { return s.empty() ? std::string("-") : std::string(s); }
}  // namespace

void AdTrace::Write(std::string_view what, AdType adType, std::string_view network, std::string_view zone,
                    std::string_view extra, bool withExtra) {
  std::string line = std::string(what) + " " + std::string(ToString(adType)) + " " + Part(network) + " " + Part(zone);
  // The flag, not the text, decides: an empty extra still writes "-" when the flag is set.
  if (withExtra) line += " " + Part(extra);
  engine::Log::Trace("ad", line);
}

std::pair<std::string, std::string> AdTrace::Split(const std::string& id) {
  const auto open = id.find('<');
  if (open == std::string::npos || id.empty() || id.back() != '>') return {id, ""};
  // For "AdMob<inter-1>" open is 5 and the size 14, so the zone is the 14 - 5 - 2 = 7 characters
  // from index 6.
  return {id.substr(0, open), id.substr(open + 1, id.size() - open - 2)};
}

}  // namespace ads
