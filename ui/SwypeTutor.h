#pragma once
#include "engine/Object.h"
#include "engine/TrailRenderer.h"
#include "ui/AbstractTutor.h"
#include "ui/SwypeTutorialObjectSettings.h"

namespace ui {

/// A hand, a trail or both that sweep along a path, over and over.
class SwypeTutor : public AbstractTutor<SwypeTutorialObjectSettings> {
 public:
  engine::Ref<engine::TrailRenderer> _trail;

  void Show(const SwypeTutorialObjectSettings& settings) override;
  void Hide() override;

 private:
  void ClearTrail();
  void SetTrailOn(bool on);
};

}  // namespace ui
