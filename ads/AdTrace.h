#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "ads/AdType.h"

namespace ads {

/// The run trace's "ad" lines: "<what> <type> <network> <zone>[ <extra>]", an empty part as "-".
struct AdTrace {
  static void Write(std::string_view what, AdType adType, std::string_view network, std::string_view zone,
                    std::string_view extra = {}, bool withExtra = false);
  /// Network and zone of an ad behaviour id ("AdMob<inter-1>", or a network name alone).
  static std::pair<std::string, std::string> Split(const std::string& adBehaviorId);
};

}  // namespace ads
