/*
 * Leads the player to the app's video channel. Control passes from the parental gate to a
 * connection check and then to the opener, each step running as the callback of the one before.
 * The address is looked up only in the last step, so app information that arrives while the gate
 * is up still counts.
 */
#include "crosspromo/YoutubeController.h"

#include "core/IInternetConnection.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "plexa/PlexaDataHolder.h"
#include "services/IParentalControl.h"
#include "services/ParentalControlSettings.h"
#include "ui/ILocalizationController.h"

namespace plexa::crosspromo {
namespace {
// The address comes from the services back end: only a web page may open from it.
bool IsWebAddress(const std::string& url) {
  return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}
}  // namespace

void YoutubeController::Inject(di::Container& c) {
  _internetConnection = c.TryResolve<core::IInternetConnection>();
  _localizationController = c.TryResolve<ui::ILocalizationController>();
  _plexaDataHolder = c.TryResolve<PlexaDataHolder>();
  _parentalControl = c.TryResolve<services::IParentalControl>();
}

// No value means the app information has not arrived; an empty string means it has but holds no
// address. `OpenChannel` logs the two cases differently and opens nothing in either.
std::optional<std::string> YoutubeController::GetChannelUrl() const {
  const auto info = _plexaDataHolder ? _plexaDataHolder->AppInfoData() : nullptr;
  if (!info) return std::nullopt;
  const std::string raw = _localizationController ? _localizationController->CurrentRawLanguageCode() : "";
  if (info->AppLocalizationData && info->AppLocalizationData->List) {
    for (const auto& entry : *info->AppLocalizationData->List) {
      if (!entry.LanguageCode || *entry.LanguageCode != raw) continue;
      // With two "de" entries, the first without an address, the second is not read and the common
      // address is used.
      if (entry.YouTubeUrl && !entry.YouTubeUrl->empty()) return *entry.YouTubeUrl;
      break;  // the first entry of the language decides
    }
  }
  if (info->CommonInfo && info->CommonInfo->YouTubeUrl) return *info->CommonInfo->YouTubeUrl;
  return std::string();
}

void YoutubeController::TransitionToChannel() {
  // Without the gate service nothing opens, rather than opening ungated.
  if (!_parentalControl) return;
  _parentalControl->ControlTransition(
      [this] {
        if (_internetConnection)
          _internetConnection->CheckConnection([this] { OpenChannel(); }, {}, core::LostInternetMessage::transition);
      },
      services::ParentalControlSettings::AppParentalControlShowMode);
}

void YoutubeController::OpenChannel() {
  const auto url = GetChannelUrl();
  if (!url) {
    engine::Log::Warning("video channel: no app information yet, nothing opens");
    return;
  }
  if (!IsWebAddress(*url)) {
    engine::Log::Warning("video channel: \"" + *url + "\" is not a web address, nothing opens");
    return;
  }
  engine::Application::OpenURL(*url);
}

}  // namespace plexa::crosspromo
