#pragma once
// What the menu reaches of the rating and the big cross-promotion icon, as test
// doubles that keep what they were asked; and stand-ins for the popups other parts of the
// app build.
#include <functional>
#include <string>
#include <vector>

#include "content/PopupContent.h"
#include "core/IBigIconOffer.h"
#include "core/IRateRequest.h"
#include "engine/Template.h"

namespace delivery_tests {

class FakeRate : public core::IRateRequest {
 public:
  bool RequestAvailable() override { return available; }
  bool available = false;
};

class FakeBigIcon : public core::IBigIconOffer {
 public:
  void SetAvailable(bool available) override { calls.push_back(available ? "SetAvailable(true)" : "SetAvailable(false)"); }
  bool TryToShow(std::function<void()>) override {
    calls.push_back("TryToShow");
    return false;
  }
  std::vector<std::string> calls;
};

/// A plain window under the paths of popups not built yet, so the chain's choice shows.
inline void RegisterPopupStandIns() {
  for (const char* path : {"Popups/PopupSettings", "Popups/PopupUnlockContent", "Popups/PopupRate"})
    if (!engine::Templates::Find(path))
      engine::Templates::Register(path, *engine::Templates::Find(content::kGenericWindowPopupPath));
}

}  // namespace delivery_tests
