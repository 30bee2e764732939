/*
 * Carries the data for one drag-and-drop hint from whoever requests it to DragAndDropTutor::Show.
 * The const members fix its values at construction, so a different route or phantom needs a new
 * object.
 */
#pragma once
#include <memory>
#include <utility>

#include "engine/Math.h"
#include "ui/AbstractTutorialObjectSettings.h"
#include "ui/DragAndDropTutorialType.h"

namespace ui {

class DragAndDropPhantom;

class DragAndDropObjectSettings : public AbstractTutorialObjectSettings {
 public:
  DragAndDropObjectSettings(float repeatDelayTime, float visualRotationZ, engine::Vector3 startPos,
                            engine::Vector3 targetPos, DragAndDropTutorialType type,
                            std::shared_ptr<DragAndDropPhantom> phantom)
      : AbstractTutorialObjectSettings(repeatDelayTime, visualRotationZ),
        StartPos(startPos),
        TargetPos(targetPos),
        Type(type),
        Phantom(std::move(phantom)) {}

  const engine::Vector3 StartPos;
  const engine::Vector3 TargetPos;
  // Flags tested separately from Phantom: a phantom supplied without the Phantom flag is not shown
  // by DragAndDropTutor.
  const DragAndDropTutorialType Type;
  /// The half-transparent copy carried to the target; may be absent.
  const std::shared_ptr<DragAndDropPhantom> Phantom;
};

}  // namespace ui
