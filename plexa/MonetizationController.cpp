#include "plexa/MonetizationController.h"

#include "engine/Prefs.h"
#include "plexa/PlexaDataHolder.h"
#include "ui/ILocalizationController.h"

namespace plexa {

void MonetizationController::Inject(di::Container& c) {
  _localizationController = &c.Resolve<ui::ILocalizationController>();
  _plexaDataHolder = &c.Resolve<PlexaDataHolder>();
}

void MonetizationController::Initialize() {
  dataUpdated_ = _plexaDataHolder->OnMonetizationDataUpdated().Subscribe([this] { DataUpdatedHandler(); });
}

void MonetizationController::Dispose() { dataUpdated_.Disconnect(); }

plexa::MonetizationType MonetizationController::MonetizationType() const {
  // A stored number that names no type (a hand-edited or stale store) is not an override:
  // it would report a type that does not exist.
  auto forced = static_cast<plexa::MonetizationType>(engine::PlayerPrefs::GetInt(DebugMonetizationTypePrefsName, 0));
  if (forced != plexa::MonetizationType::Unknown && IsDefined(forced)) return forced;
  return _monetizationType;
}

void MonetizationController::SetForcedType(plexa::MonetizationType monetizationType) {
  engine::PlayerPrefs::SetInt(DebugMonetizationTypePrefsName, static_cast<int>(monetizationType));
}

void MonetizationController::DataUpdatedHandler() {
  auto data = _plexaDataHolder->MonetizationData();
  // The language is read only here: a later language change waits for the next data.
  const MonetizationSetting* entry = data ? data->GetLocalization(_localizationController->CurrentRawLanguageCode()) : nullptr;
  // Data with neither a matching entry nor a default give no type.
  _monetizationType = entry ? entry->MonetizationType : plexa::MonetizationType::Unknown;
  onMonetizationTypeUpdated_.Raise();
}

}  // namespace plexa
