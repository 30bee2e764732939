#pragma once

namespace ads::mediation {

/// One ad type's waterfall: how many zones it keeps loaded, and whether caching passes start it.
struct MediationWaterfallSettings {
  int CachedZonesCount = 2;
  bool AutoCacheEnabled = true;
};

}  // namespace ads::mediation
