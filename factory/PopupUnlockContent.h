#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/PopupScreenWindow.h"

namespace factory {

class ColorsConfigHolder;
class DecorsConfigHolder;
class FormsConfigHolder;
class StrewsConfigHolder;

/// The window that shows what a finished delivery opened: the first new colour, else decor
/// piece, form or strew of the current progress count, with a voice line.
class PopupUnlockContent : public ui::PopupScreenWindow {
 public:
  /// One display object per item that can open, tagged on its root by a ColorsId, DecorsId,
  /// FormsId or StrewsId marker. The popup is made afresh for every show, so the chosen one
  /// is shown itself rather than a copy.
  std::vector<engine::Ref<engine::GameObject>> _contentForUnlock;
  /// Where the chosen display goes.
  engine::Ref<engine::GameObject> _parentForUnlocked;
  /// A component implementing plexa::ICrosspromoIconButton, or unset.
  engine::Ref<engine::Component> _crosspromoIconButton;

  static constexpr const char* GiftVoice = "v_youGotNewGift";

  void Inject(di::Container& c) override;

  /// The display of the first kind with an item opening at that count; null (logged) when
  /// none opens or no display carries its marker.
  engine::GameObject* GetContentForUnlock(int cycleNumber) const;
  /// The display shown; null before the show or without one.
  engine::GameObject* Shown() const { return _shown.get(); }

 protected:
  void OnShow(Action callback) override;

 private:
  template <class Marker, class Id>
  engine::GameObject* Find(Id id) const;

  const ColorsConfigHolder* _colorsConfig = nullptr;
  const DecorsConfigHolder* _decorsConfig = nullptr;
  const FormsConfigHolder* _formsConfig = nullptr;
  const StrewsConfigHolder* _strewsConfig = nullptr;
  engine::Ref<engine::GameObject> _shown;
};

}  // namespace factory
