#pragma once
#include <functional>
#include <vector>

#include "core/IInternetConnection.h"

namespace testing_support {

/// Online or not as the test says; offline, every check records the dialog it would show.
class SwitchableInternet : public core::IInternetConnection {
 public:
  bool IsInternetExists() const override { return online; }
  void CheckConnection(std::function<void()> onSuccess, std::function<void()> onFail,
                       core::LostInternetMessage messageType) override {
    if (online) {
      if (onSuccess) onSuccess();
      return;
    }
    if (onFail) onFail();
    ShowLostInternetMessage(messageType, {});
  }
  void ShowLostInternetMessage(core::LostInternetMessage messageType, std::function<void()>) override {
    if (messageType != core::LostInternetMessage::none) dialogs.push_back(messageType);
  }
  bool online = true;
  std::vector<core::LostInternetMessage> dialogs;
};

}  // namespace testing_support
