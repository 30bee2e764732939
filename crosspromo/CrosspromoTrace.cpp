/*
 * Writes one trace line for a show or a tap, with "-" in place of an empty bundle id, and hands a
 * link to the system only when its scheme is on a short list.
 */
#include "crosspromo/CrosspromoTrace.h"

#include "engine/Application.h"
#include "engine/Log.h"

namespace plexa {

void CrosspromoTrace::Show(std::string_view kind, std::string_view bundleId) {
  engine::Log::Trace("crosspromo", "show " + std::string(kind) + " " + std::string(bundleId.empty() ? "-" : bundleId));
}

void CrosspromoTrace::Click(std::string_view bundleId) {
  engine::Log::Trace("crosspromo", "click " + std::string(bundleId.empty() ? "-" : bundleId));
}

void CrosspromoTrace::OpenUrl(const std::string& url) {
  // Remote text: only store pages and web pages leave the app.
  for (const char* scheme : {"market:", "https:", "http:"})
    if (url.rfind(scheme, 0) == 0) {
      engine::Application::OpenURL(url);
      return;
    }
  engine::Log::Warning("PLEXA: link \"" + url + "\" ignored: not a store or web address");
}

}  // namespace plexa
