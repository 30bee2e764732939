#pragma once
#include <optional>
#include <string>
#include <type_traits>

#include "engine/Event.h"
#include "services/AbstractEventsGroup.h"
#include "services/AnalyticsEventsData.h"

namespace services {

/// The screens the player passes through ("Funnels": "{screen}_start").
class FunnelsEventsGroup : public AbstractEventsGroup {
 public:
  std::string_view _groupTitle() const override { return "Funnels"; }

  /// Empty until the first screen is set.
  const std::optional<std::string>& CurrentScreenId() const { return currentScreenId_; }
  /// Raised when a screen starts or continues.
  engine::Sink<> OnChangeScreen() { return engine::Sink<>(onChangeScreen_); }

  /// Makes the screen current and sends "{screen}_start"; an empty id does nothing.
  void StartScreen(const std::string& screenId);
  /// Makes the screen current without sending anything; an empty id does nothing.
  void ContinueScreen(const std::string& screenId);

  /// A scene by its level id; a scene without a funnel screen does nothing.
  template <class Level>
    requires std::is_enum_v<Level>
  void StartScreen(Level level) {
    if (auto id = SceneScreenId(static_cast<int>(level))) StartScreen(*id);
  }
  template <class Level>
    requires std::is_enum_v<Level>
  void ContinueScreen(Level level) {
    if (auto id = SceneScreenId(static_cast<int>(level))) ContinueScreen(*id);
  }

 private:
  static std::optional<std::string> SceneScreenId(int level);
  void SetScreen(const std::string& screenId);

  std::optional<std::string> currentScreenId_;
  engine::Event<> onChangeScreen_;
};

}  // namespace services
