#pragma once
#include <optional>
#include <string>

namespace di {
class Container;
}
namespace core {
class IInternetConnection;
}
namespace ui {
class ILocalizationController;
}
namespace services {
class IParentalControl;
}
namespace plexa {
class PlexaDataHolder;
}

namespace plexa::crosspromo {

/// The app's video channel, whose address is remote app information.
class YoutubeController {
 public:
  void Inject(di::Container& c);

  /// Gate, internet check, then the channel as known at that moment.
  void TransitionToChannel();
  /// The current language's address, else the app's common one; nothing before the app
  /// information has arrived.
  std::optional<std::string> GetChannelUrl() const;

 private:
  void OpenChannel();

  core::IInternetConnection* _internetConnection = nullptr;
  ui::ILocalizationController* _localizationController = nullptr;
  PlexaDataHolder* _plexaDataHolder = nullptr;
  services::IParentalControl* _parentalControl = nullptr;
};

}  // namespace plexa::crosspromo
