#pragma once
#include <string>

#include "services/AbstractLabel.h"

namespace services {

/// A title centred in a run of dashes.
class DebugSeparatorLabel : public AbstractLabel {
 public:
  static constexpr const char* Separator = "----------------------------------------";

  void SetTitle(std::string title) {
    _title = std::move(title);
    RefreshLabel();
  }
  std::string GetString() const override;

 private:
  std::string _title;
};

}  // namespace services
