#pragma once
#include "services/Common/Network/Urls/AbstractOpenUrlButton.h"

namespace services::Common::Network::Urls {

/// Opens the address set in the scene.
class OpenUrlButton : public AbstractOpenUrlButton {
 public:
  /// Set on the template.
  std::string _url;

 protected:
  std::string _transitionUrl() const override { return _url; }
};

}  // namespace services::Common::Network::Urls
