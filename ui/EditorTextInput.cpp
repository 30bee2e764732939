/*
 * Applies each tick's typed characters to a copy of the text, then publishes the result at most
 * once. Typing "ab", backspace, "c" into an empty field raises one event with "ac".
 */
#include "ui/EditorTextInput.h"

#include "physics/Input.h"
#include "ui/AbstactTextInputListener.h"

namespace ui {

void EditorTextInput::Tick() {
  if (!_currentTextInputListener) return;
  std::string typed = engine::Input::inputString();
  if (typed.empty()) return;
  std::string text = _text;
  for (char c : typed) {
    if (c == '\b') {
      if (!text.empty()) text.pop_back();
    } else if (c == '\n' || c == '\r') {
      StopInput();
    } else {
      text += c;
    }
  }
  if (text != _text) {
    _text = text;
    InputEvent(_text);
  }
}

}  // namespace ui
