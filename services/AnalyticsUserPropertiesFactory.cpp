/*
 * Builds a table of user properties keyed by the id each one reports. A property is created by the
 * container, started, and only then moved into the table. Inject must run before GetProperties, as
 * the container makes the objects.
 */
#include "services/AnalyticsUserPropertiesFactory.h"

#include "services/AbstractAdsCounterProperty.h"
#include "services/CycleNumberProperty.h"
#include "services/LanguageProperty.h"
#include "services/MonetizationStatusProperty.h"
#include "services/MonetizationTypeProperty.h"

namespace services {

template <class P>
void AnalyticsUserPropertiesFactory::Add(AnalyticsUserPropertiesTable& table) {
  std::unique_ptr<AbstractAnalyticsUserProperty> property = container_->Instantiate<P>();
  property->Init();
  // Read while property still owns the object; the move below leaves it null.
  auto id = property->_property();
  table[id] = std::move(property);
}

AnalyticsUserPropertiesTable AnalyticsUserPropertiesFactory::GetProperties() {
  AnalyticsUserPropertiesTable table;
  Add<LanguageProperty>(table);
  Add<CycleNumberProperty>(table);
  Add<MonetizationStatusProperty>(table);
  Add<MonetizationTypeProperty>(table);
  Add<BannerCounterProperty>(table);
  Add<InterstitialCounterProperty>(table);
  Add<RewardCounterProperty>(table);
  return table;
}

}  // namespace services
