/*
 * Supplies the address through an override, leaving the tap handling to the base button; it is
 * fetched anew on each call.
 */
#pragma once
#include "core/ServicesIds.h"
#include "services/Common/Network/Urls/AbstractOpenUrlButton.h"

namespace services {

/// The maker's privacy-policy page.
class PrivacyPolicyUrlButton : public Common::Network::Urls::AbstractOpenUrlButton {
 protected:
  std::string _transitionUrl() const override { return core::ServicesIds::PrivacyPolicyUrl(); }
};

}  // namespace services
