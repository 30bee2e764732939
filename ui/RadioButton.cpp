/*
 * Forwards a tap to the group, which then calls Activate and Deactivate on the buttons concerned.
 * The button never switches its own look on a tap, so the group remains the one place that decides
 * which is on.
 */
#include "ui/RadioButton.h"

#include "engine/Log.h"
#include "ui/RadioGroup.h"

namespace ui {

void RadioButton::Activate() {
  if (auto* off = _deactivated.get()) off->SetActive(false);
  if (auto* on = _activated.get()) on->SetActive(true);
}

void RadioButton::Deactivate() {
  if (auto* off = _deactivated.get()) off->SetActive(true);
  if (auto* on = _activated.get()) on->SetActive(false);
}

void RadioButton::ButtonAction() {
  if (RadioGroup* group = _radioGroup.get()) {
    group->PickRadioButton(this);
    return;
  }
  engine::Log::Error("Radio button " + gameObject().name + " group is null");
}

}  // namespace ui
