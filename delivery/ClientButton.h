#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/ClientsId.h"
#include "delivery/RewardedChoice.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "factory/FactoryFormsId.h"
#include "factory/TaskData.h"
#include "ui/AbstractButton.h"

namespace ads {
class AdvertismentController;
}
namespace core {
class IInternetConnection;
class LevelChanger;
}  // namespace core
namespace factory {
class ColorsConfigHolder;
class DecorsConfigHolder;
class FormsConfigHolder;
class StrewsConfigHolder;
}  // namespace factory
namespace ui {
class SoundManager;
}

namespace delivery {

class ClientConfigHolder;
class PulseObject;

/// One client on the people tablet: its order of this cycle as a preview cake, a face and
/// a status icon; a served client shows its completion mark and takes no touch. A tap on an
/// open client chooses it and, 3 s later, starts the factory.
class ClientButton : public ui::AbstractButton {
 public:
  static constexpr const char* LetCompleteOrderVoice = "v_letCompleteOrder";
  static constexpr float LoadDelay = 3;
  static constexpr int PreviewLayer = 10;
  static constexpr float MarkFadeTime = 2;

  core::ClientsId _clientId = core::ClientsId::none;
  /// The cake form handed to the order generator; only Tolly keeps it.
  factory::FactoryFormsId _bestForm = factory::FactoryFormsId::none;
  std::vector<engine::Ref<engine::GameObject>> _clientFace;
  engine::Ref<engine::GameObject> _cakeWP;
  engine::Ref<engine::GameObject> _freeIcon;
  engine::Ref<engine::GameObject> _adsIcon;
  engine::Ref<engine::GameObject> _completeIcon;
  engine::Ref<PulseObject> _pulseObject;

  void Inject(di::Container& c) override;
  void OnEnable() override;
  void OnDisable() override;

  core::ClientsId ClientId() const { return _clientId; }
  void SetClientId(core::ClientsId id) { _clientId = id; }
  std::string RewardTag() const;
  const std::shared_ptr<const factory::TaskData>& TaskData() const { return _taskData; }
  engine::GameObject* TaskPreview() const { return _taskPreview.get(); }
  engine::GameObject* ChoosenFace() const { return _choosenFace.get(); }

  void Refresh();
  void PlayForCharacter();
  void InvokedStartLoadLevel();
  void OnRewardRecieved(const std::string& placementID, const std::string& rewardTag);
  void OnAdsClosed(const std::string& placementID, ads::AdType adType);

 protected:
  void ButtonAction() override;

 private:
  void RefreshOpen();
  void RefreshServed(bool markShown);
  void BuildPreview();
  void ShowFace(engine::GameObject* face);

  core::IInternetConnection* _internetConnection = nullptr;
  ads::AdvertismentController* _advertismentController = nullptr;
  core::LevelChanger* _levelChanger = nullptr;
  ClientConfigHolder* _clientConfig = nullptr;
  factory::DecorsConfigHolder* _decorsConfig = nullptr;
  factory::ColorsConfigHolder* _colorsConfig = nullptr;
  factory::FormsConfigHolder* _formsConfig = nullptr;
  factory::StrewsConfigHolder* _strewsConfig = nullptr;
  engine::Ref<ui::SoundManager> _soundManager;

  std::shared_ptr<const factory::TaskData> _taskData;
  engine::Ref<engine::GameObject> _taskPreview;
  engine::Ref<engine::GameObject> _choosenFace;
  RewardedChoice _reward;
};

}  // namespace delivery
