#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ads/AdType.h"
#include "plexa/MediationData.h"
#include "plexa/MediationNetwork.h"

namespace di {
class Container;
}
namespace engine {
class GameObject;
}

namespace ads::mediation {

class AbstractMediationNetworkAdapter;
class IAdsZone;

/// The class tables by which the factory makes adapters and zones, and the registry of the
/// classes this build has. Classes are looked up only by the tables' names, never by text
/// from the remote data.
class AdaptersData {
 public:
  /// Adds the adapter component to the object; the factory injects it.
  using AdapterMaker = std::function<AbstractMediationNetworkAdapter*(engine::GameObject&)>;
  /// A zone of the adapter's network for the record, injected by the container.
  using ZoneMaker = std::function<std::shared_ptr<IAdsZone>(di::Container&, AbstractMediationNetworkAdapter&,
                                                             const plexa::MediationZoneData&)>;

  struct ZoneData {
    plexa::MediationNetwork Network;
    ads::AdType AdType;
    std::string ClassName;
  };

  /// Network → full adapter class name, in factory order.
  static const std::vector<std::pair<plexa::MediationNetwork, std::string>>& AdaptersDictionary();
  /// Three rows per network: banner, interstitial, rewarded.
  static const std::vector<ZoneData>& Zones();

  /// The zone class of the first row of this network and type, when the build has it.
  static const ZoneMaker* GetZoneType(plexa::MediationNetwork network, AdType adType);
  static const AdapterMaker* GetAdapterType(plexa::MediationNetwork network);
  /// "PLEXA.Mediation.Adapters.AdMob.AdMobAdapter" → "AdMobAdapter".
  static std::string ShortName(std::string_view fullName);

  // Libraries that bring adapters and zones register them by their table names.
  static void RegisterAdapter(const std::string& fullName, AdapterMaker maker);
  static void RegisterZone(const std::string& fullName, ZoneMaker maker);
  /// The adapter component class Adapter under its table name.
  template <class Adapter>
  static void RegisterAdapter(const std::string& fullName) {
    RegisterAdapter(fullName, [](auto& go) -> AbstractMediationNetworkAdapter* {
      return go.template AddComponent<Adapter>();
    });
  }
  /// The zone class Zone of the adapter class Adapter under its table name; the zone is
  /// injected as it is made.
  template <class Zone, class Adapter>
  static void RegisterZone(const std::string& fullName) {
    RegisterZone(fullName, [](di::Container& c, AbstractMediationNetworkAdapter& adapter, const plexa::MediationZoneData& record) {
      auto zone = std::make_shared<Zone>(static_cast<Adapter&>(adapter), record);
      zone->Inject(c);
      return std::shared_ptr<IAdsZone>(zone);
    });
  }
};

}  // namespace ads::mediation
