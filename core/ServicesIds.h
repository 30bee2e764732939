#pragma once
#include <string>

namespace core {

/// Outbound addresses of the app services. The maker's site and its store publisher page are
/// settings (placeholders until the real addresses are known).
class ServicesIds {
 public:
  /// The app's store page, "market://details?id={0}" with the application identifier.
  static const std::string& VotingURL();
  static std::string TermOfUseUrl();
  static std::string PrivacyPolicyUrl();
  static std::string PublucherURL();
  /// The maker's support mailbox, the recipient of every feedback mail.
  static std::string SupportMail();

  /// Settings: the maker's web site (ending in "/") and its publisher page in the store.
  static void SetMakerSite(std::string url);
  static void SetPublisherPage(std::string url);
  static void SetSupportMail(std::string address);
};

}  // namespace core
