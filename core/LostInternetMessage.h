#pragma once

namespace core {

/// Why the network was needed; it chooses the lost-internet dialog's message.
enum class LostInternetMessage {
  none = 0,        ///< no dialog
  transition = 3,  ///< leaving the app: links, rating, feedback, the speed-up
  watchAds = 4,    ///< an action that plays an ad
};

}  // namespace core
