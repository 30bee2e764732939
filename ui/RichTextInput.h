#pragma once
#include "engine/Object.h"
#include "kit/Label.h"
#include "ui/AbstactTextInputListener.h"

namespace ui {

/// A text field shown in a rich-text label.
class RichTextInput : public AbstactTextInputListener {
 public:
  /// Set on the scene object.
  engine::Ref<kit::Label> _inputField;

 protected:
  void SetText(const std::string& text) override {
    if (kit::Label* label = _inputField.get()) label->text = text;
  }
};

}  // namespace ui
