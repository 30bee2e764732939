#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/IAdvertismentVersionHolder.h"
#include "ads/mediation/AbstractMediationNetworkAdapter.h"
#include "ads/mediation/IAdsZone.h"
#include "core/IDebugService.h"
#include "di/Container.h"
#include "engine/GameObject.h"
#include "plexa/MediationData.h"
#include "plexa/PlexaDataHolder.h"

namespace ads::mediation {

class MediationBanner;
class MediationInterstitial;
class MediationReward;

/// Makes one adapter per enabled network, one zone per usable zone record, and one holder
/// per ad type with its load time-out. Also the list of ad SDK versions.
class MediationFactory : public IAdvertismentVersionHolder {
 public:
  using Interfaces = di::Interfaces<IAdvertismentVersionHolder>;

  void Inject(di::Container& c);

  /// Creates the adapters, each on its own object under the services SDK's object.
  void CreateAdapters();
  std::unique_ptr<MediationBanner> CreateMediationBanner(const plexa::MediationAdTypeData& adTypeData);
  std::unique_ptr<MediationInterstitial> CreateMediationInterstitial(const plexa::MediationAdTypeData& adTypeData);
  std::unique_ptr<MediationReward> CreateMediationReward(const plexa::MediationAdTypeData& adTypeData);

  /// Name → version of each network with a version label, in a fixed order.
  std::vector<std::pair<std::string, std::string>> GetAdaptersVersions() const override;

  const std::map<plexa::MediationNetwork, AbstractMediationNetworkAdapter*>& Adapters() const {
    return _adaptersDictionary;
  }

 private:
  std::vector<std::shared_ptr<IAdsZone>> CreateZones(const plexa::MediationAdTypeData& adTypeData);
  engine::Transform* AdaptersParent();

  di::Container* _diContainer = nullptr;
  core::IDebugService* _debugService = nullptr;
  plexa::PlexaDataHolder* _plexaDataHolder = nullptr;
  engine::Ref<engine::GameObject> _adaptersParent;
  std::map<plexa::MediationNetwork, AbstractMediationNetworkAdapter*> _adaptersDictionary;
};

}  // namespace ads::mediation
