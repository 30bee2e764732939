#pragma once
#include <cstddef>
#include <cstdint>

#include "app/autoplay/AutoplayStrategy.h"

namespace app::autoplay {

/// A parent's look round the first main-menu visit: the people tablet closed with the back
/// key, then in settings each link out of the game in turn, the credits dragged to their end,
/// and settings closed. Later visits play on as a child would.
class ParentVisitStrategy : public AutoplayStrategy {
 public:
  static constexpr const char* PlayButtonName = "PlayButton";
  static constexpr const char* SettingsButtonName = "SettingsButton";
  static constexpr const char* TabletName = "PopupPeopleTablet";
  static constexpr const char* SettingsName = "PopupSettings";
  static constexpr const char* Links[] = {"PrivacyPolicyButton", "TermsOfUseButton", "FeedbackButton",
                                          "OtherAppsButton",     "PublisherButton",  "VideoChannelButton"};

  bool Applies(const Screen& screen) const override;
  void Play(const Screen& screen, Finger& finger) override;

 private:
  bool CreditsAtEnd(const Screen& screen) const;
  void DragCredits(const Screen& screen, Finger& finger);

  uint64_t _visitButton = 0;   // the play button of the visit's menu
  uint64_t _closedTablet = 0;  // the tablet already sent back
  bool _settingsTapped = false;
  size_t _nextLink = 0;
  bool _done = false;
};

}  // namespace app::autoplay
