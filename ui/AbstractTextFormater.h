#pragma once
#include "core/BaseSceneBehaviour.h"
#include "engine/Event.h"
#include "engine/Routine.h"

namespace ui {

class ILocalizationController;

/// Base of the layout components over rich-text labels. A pass runs at the end of the
/// frame the component starts in and of every frame with a language change, so that the
/// localised labels have their new texts and sizes first.
class AbstractTextFormater : public core::BaseSceneBehaviour {
 public:
  void Inject(di::Container& c) override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  /// Lays the labels out now.
  virtual void Rebuild() = 0;

  /// Raised after every layout pass.
  engine::Sink<> OnRebuild() { return engine::Sink(_onRebuild); }

 protected:
  /// Queues a pass for the end of this frame; several calls give several passes.
  void StartRebuild();

 private:
  engine::Routine RebuildAtEndOfFrame();

  ILocalizationController* _localizationController = nullptr;
  engine::Connection _localizationConnection;
  engine::Event<> _onRebuild;
};

}  // namespace ui
