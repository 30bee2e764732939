#pragma once
#include "di/Container.h"
#include "di/Lifecycle.h"
#include "engine/Event.h"
#include "plexa/IMonetizationController.h"

namespace ui {
class ILocalizationController;
}

namespace plexa {

class PlexaDataHolder;

/// Takes the monetisation type for the device's raw language from each monetisation data that
/// arrives; a preference value overrides it for testing and survives restarts.
class MonetizationController : public IMonetizationController, public di::IInitializable, public di::IDisposable {
 public:
  using Interfaces = di::Interfaces<IMonetizationController, di::IInitializable, di::IDisposable>;

  /// The override's preference key (an int; 0 for none).
  static constexpr const char* DebugMonetizationTypePrefsName = "DEBUG_MONETIZATION_TYPE";

  void Inject(di::Container& c);
  void Initialize() override;
  void Dispose() override;

  engine::Sink<> OnMonetizationTypeUpdated() override { return engine::Sink<>(onMonetizationTypeUpdated_); }
  /// Reads the override afresh on every call, so a change shows at once.
  plexa::MonetizationType MonetizationType() const override;
  void SetForcedType(plexa::MonetizationType monetizationType) override;

 private:
  void DataUpdatedHandler();

  ui::ILocalizationController* _localizationController = nullptr;
  PlexaDataHolder* _plexaDataHolder = nullptr;
  plexa::MonetizationType _monetizationType = plexa::MonetizationType::Unknown;
  engine::Event<> onMonetizationTypeUpdated_;
  engine::Connection dataUpdated_;
};

}  // namespace plexa
