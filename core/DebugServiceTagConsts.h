#pragma once

namespace core {

/// The tags the app logs under.
struct DebugServiceTagConsts {
  static constexpr const char* ADS = "DEBUG_ADS";
  static constexpr const char* ANALYTICS = "ANALYTICS";
  static constexpr const char* FEEDBACK = "FEEDBACK";
  static constexpr const char* SMLOC = "SMLOC";
  static constexpr const char* GAME = "GAME";
  static constexpr const char* ASSETBUNDLES = "ASSETBUNDLES";
};

}  // namespace core
