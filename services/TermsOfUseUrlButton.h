/*
 * Supplies the address for the shared open-URL button; the base class gets it through the
 * _transitionUrl() override.
 */
#pragma once
#include "core/ServicesIds.h"
#include "services/Common/Network/Urls/AbstractOpenUrlButton.h"

namespace services {

/// The maker's terms-of-use page.
class TermsOfUseUrlButton : public Common::Network::Urls::AbstractOpenUrlButton {
 protected:
  std::string _transitionUrl() const override { return core::ServicesIds::TermOfUseUrl(); }
};

}  // namespace services
