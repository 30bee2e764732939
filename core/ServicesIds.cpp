/*
 * Builds the app's outbound addresses from settings kept per run. The setters replace a base
 * string that the getters read on each call, so a change shows at the next call; strings already
 * returned are copies and keep the old value.
 */
#include "core/ServicesIds.h"

#include "engine/Application.h"
#include "engine/RunLocal.h"

namespace core {
namespace {
engine::RunLocal<std::string> g_site{"https://www.example.com/"};
engine::RunLocal<std::string> g_publisher{"market://search?q=pub:Example"};
engine::RunLocal<std::string> g_supportMail{"support@example.com"};
}  // namespace

const std::string& ServicesIds::VotingURL() {
  // Made once a run, from that run's identifier.
  static engine::RunLocal<std::string> url;
  // An empty string marks the address as not yet built; once built, a later change of identifier
  // is not picked up.
  if (url->empty()) *url = "market://details?id=" + engine::Application::identifier();
  return *url;
}

std::string ServicesIds::TermOfUseUrl() { return *g_site + "terms-of-use.html"; }
std::string ServicesIds::PrivacyPolicyUrl() { return *g_site + "privacy-policy.html"; }
std::string ServicesIds::PublucherURL() { return *g_publisher; }
std::string ServicesIds::SupportMail() { return *g_supportMail; }
void ServicesIds::SetSupportMail(std::string address) { *g_supportMail = std::move(address); }
void ServicesIds::SetMakerSite(std::string url) { *g_site = std::move(url); }
void ServicesIds::SetPublisherPage(std::string url) { *g_publisher = std::move(url); }

}  // namespace core
