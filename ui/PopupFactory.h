#pragma once
#include <vector>

#include "di/Lifecycle.h"
#include "engine/Object.h"
#include "ui/PopupArgs.h"
#include "ui/PopupData.h"

namespace engine {
struct Template;
}

namespace ui {

class AbstractPopupScreen;
class PopupManager;

/// Makes popups from the templates the popup table names, through the container of the
/// scene that bound it. Registers itself with the manager when initialised, and leaves it
/// when its scene's container ends.
class PopupFactory : public di::IInitializable {
 public:
  using Interfaces = di::Interfaces<di::IInitializable>;

  /// Reads the popup table; a missing resource is an empty table.
  PopupFactory();
  ~PopupFactory() override;
  PopupFactory(const PopupFactory&) = delete;
  PopupFactory& operator=(const PopupFactory&) = delete;

  void Inject(di::Container& c);
  void Initialize() override;

  /// The first row of that id, or null (with a warning).
  const PopupData* GetPopupData(PopupId id) const;
  /// The row's template, or null (with a warning) when none is registered under its path.
  const engine::Template* FindTemplate(const PopupData& row) const;
  /// A new popup screen made from the row's template under the manager, or null (with a warning).
  virtual AbstractPopupScreen* Create(const PopupData& data, const PopupArgs& args);

  const std::vector<PopupData>& Data() const { return _data; }

 private:
  void WarnNoScreen(const PopupData& row) const;

  di::Container* _diContainer = nullptr;
  engine::Ref<PopupManager> _popupManager;
  std::vector<PopupData> _data;
};

}  // namespace ui
