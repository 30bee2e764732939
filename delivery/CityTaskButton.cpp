/*
 * Puts an order on a house's button and reacts to its tap. Init replaces the previous preview,
 * then colours and fills the label from the order; a tap passes the order's mode on through
 * GoToTask, provided the city takes input and an order is set.
 */
#include "delivery/CityTaskButton.h"

#include <string>

#include "core/KitExtensions.h"
#include "delivery/CityController.h"
#include "factory/TaskGenerator.h"
#include "tween/Shortcuts.h"

namespace delivery {

namespace {

engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

struct TaskColors {
  engine::Color background;
  engine::Color text;
};

TaskColors ColorsOf(factory::TaskType type) {
  switch (type) {
    case factory::TaskType::free: return {Rgb(199, 134, 63), Rgb(76, 53, 28)};
    case factory::TaskType::ads: return {Rgb(133, 163, 172), Rgb(50, 64, 68)};
    case factory::TaskType::inApp: return {Rgb(207, 174, 43), Rgb(71, 33, 0)};
  }
  // Reached only by a value outside the three kinds, which gets white on white.
  return {engine::Color::white(), engine::Color::white()};
}

}  // namespace

// The old preview is destroyed first, so a button never holds two. A null order ends there: the
// preview is gone, while label and colours keep their last values.
void CityTaskButton::Init(std::shared_ptr<const factory::TaskData> task) {
  if (factory::TaskPreview* old = _taskPreview.get()) engine::Destroy(&old->gameObject());
  _taskPreview = nullptr;
  _task = std::move(task);
  if (!_task) return;
  if (factory::TaskPreview* preview = factory::TaskGenerator().GetTaskPreview(_task)) {
    preview->Filling();
    engine::Transform& t = preview->transform();
    // Without an anchor the preview hangs on the button itself. Position and scale are set after
    // parenting because they are relative to the parent.
    t.SetParent(_previewWp ? &_previewWp->transform() : &transform(), false);
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({0.4f, 0.4f, 0.4f});
    _taskPreview = preview;
  }
  const TaskColors colors = ColorsOf(_task->TaskType);
  if (kit::Sprite* bg = _textBgSprite.get()) bg->color = colors.background;
  if (kit::Label* label = _txtLabel.get()) {
    label->color = colors.text;
    label->text = std::to_string(_task->StarReward());
  }
}

// Fades the corner and shrinks the stars over the same 0.2 s, so both are gone together.
void CityTaskButton::PrepairToMovement() {
  if (kit::Sprite* corner = _corner.get()) core::KitExtensions::SetAlpha(*corner, 0, 0.2f);
  if (_starsObject) tween::Scale(_starsObject->transform(), 0.0f, 0.2f);
}

void CityTaskButton::ButtonAction() {
  CityController* city = CityController::Instance();
  if (!city || !city->IsInputActive() || !_task) return;
  switch (_task->TaskType) {
    case factory::TaskType::free:
    case factory::TaskType::ads:
    case factory::TaskType::inApp: GoToTask(); break;
  }
}

}  // namespace delivery
