#pragma once
#include "ui/AbstractTextInput.h"

namespace ui {

/// Text input from the physical keyboard, for desktop development. Nothing binds it.
class EditorTextInput final : public AbstractTextInput {
 public:
  using Interfaces = di::Interfaces<ITextInput, di::ITickable>;

  void Tick() override;
};

}  // namespace ui
