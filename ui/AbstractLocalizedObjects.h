#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace ui {

class ILocalizationController;

/// Base of every localised scene component: refreshes with the current language code when
/// enabled and on each language change while enabled, so one disabled during a change
/// catches up when it is enabled again. Subclasses that override the enable or disable
/// hook call this class's hook too.
class AbstractLocalizedObjects : public engine::Behaviour {
 public:
  /// Subclasses that override it call this one too.
  void Inject(di::Container& c) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  AbstractLocalizedObjects() = default;

  virtual void Refresh(const std::string& languageCode) = 0;

  // Absent on an object the container did not inject: the component then shows what its template has.
  ILocalizationController* _localizationController = nullptr;

 private:
  engine::Connection _change;
};

}  // namespace ui
