#pragma once
#include <functional>

#include "core/LostInternetMessage.h"

namespace core {

/// Asks whether the network is reachable and, when it is not, tells the user so.
class IInternetConnection {
 public:
  virtual ~IInternetConnection() = default;

  /// True when the platform reports the internet reachable by carrier data or local network.
  virtual bool IsInternetExists() const = 0;
  /// Online: `onSuccess` only. Offline: `onFail`, then the lost-internet dialog for the purpose.
  virtual void CheckConnection(std::function<void()> onSuccess, std::function<void()> onFail,
                               LostInternetMessage messageType) = 0;
  /// Shows the lost-internet dialog; `none` shows nothing. `onClose` runs once when it closes.
  virtual void ShowLostInternetMessage(LostInternetMessage messageType, std::function<void()> onClose) = 0;
};

}  // namespace core
