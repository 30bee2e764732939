#pragma once
#include <optional>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "factory/FactoryDecorsId.h"
#include "factory/FactoryGamePanel.h"
#include "factory/FactoryGamePanelDecorData.h"
#include "factory/FactoryGamePanelDecorFragment.h"

namespace di {
class Container;
}
namespace ui {
class SoundManager;
}

namespace factory {

class DecorsConfigHolder;
class FactoryPanelPartDecor;

/// The decor panel: four slots offering the ordered pieces that are open first, then open pieces
/// at random; a locked piece is never offered.
/// A slot whose piece was taken slides out and comes back with another one.
class FactoryGamePanelDecor : public FactoryGamePanel {
 public:
  /// The slots, left to right.
  std::vector<engine::Ref<FactoryGamePanelDecorFragment>> _panelFragments;
  /// The pieces the slots draw from.
  std::vector<FactoryGamePanelDecorData> _decorData;

  static constexpr size_t SlotCount = 4;
  static constexpr float SlotOutY = -7;
  static constexpr float SlotInY = 1.5f;
  static constexpr float SlotSlideTime = 0.5f;
  static constexpr const char* WhooshSound = "s_comWhoosh";

  void Inject(di::Container& c) override;

  void Show() override;
  /// Never destroys the panel: placed pieces still point at their slots.
  void Hide(bool withPanelDestroy) override;

  /// Starts the refill of the slot whose piece (made from `decorData`) has gone.
  void DecorUsed(FactoryGamePanelDecorFragment& fragment, const FactoryGamePanelDecorData& decorData);

  /// The records now offered, in the order the slots were filled.
  const std::vector<FactoryGamePanelDecorData>& ActiveDecor() const { return _activeDecor; }
  bool IsOpen(FactoryDecorsId id) const;

 private:
  void Fill(size_t slot, const FactoryGamePanelDecorData& decorData);
  std::optional<FactoryGamePanelDecorData> OrderedRecord(FactoryDecorsId id) const;
  std::optional<FactoryGamePanelDecorData> RandomOpenRecord() const;
  engine::Routine RefillRoutine(engine::Ref<FactoryGamePanelDecorFragment> fragment, FactoryGamePanelDecorData oldData);
  void Whoosh();

  engine::Ref<ui::SoundManager> _soundManager;
  const DecorsConfigHolder* _decorsConfig = nullptr;
  std::vector<FactoryGamePanelDecorData> _activeDecor;
};

}  // namespace factory
