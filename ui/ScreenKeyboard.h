#pragma once
#include <string>

#include "engine/World.h"

namespace ui {

/// The kinds of on-screen keyboard a text field may ask for.
enum class ScreenKeyboardType { Default, ASCIICapable, NumbersAndPunctuation, URL, NumberPad, PhonePad, EmailAddress };

/// The device's on-screen keyboard, one per world. It types what the input source's text
/// brings each frame: characters are appended, backspace removes the last one, and a line
/// end presses "done" (closes it) unless it is multi-line. Tests close it as the user would
/// with `SetActive(false)`.
class ScreenKeyboard : public engine::WorldModule {
 public:
  explicit ScreenKeyboard(engine::World& world);

  /// Mobile platforms have one.
  static bool isSupported();
  /// Whether the current world's keyboard is open.
  static bool visible();
  /// Opens the current world's keyboard with the text (replacing what it held).
  static ScreenKeyboard* Open(const std::string& text, ScreenKeyboardType type, bool autocorrection, bool multiline,
                              bool secure);

  bool active() const { return _active; }
  void SetActive(bool on) { _active = on; }
  const std::string& text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  ScreenKeyboardType type() const { return _type; }
  bool multiline() const { return _multiline; }

 private:
  void TypeFrameText();

  bool _active = false;
  std::string _text;
  ScreenKeyboardType _type = ScreenKeyboardType::Default;
  bool _multiline = false;
};

}  // namespace ui
