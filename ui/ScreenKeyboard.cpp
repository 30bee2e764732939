/*
 * Feeds each frame's typed characters into a text buffer while the keyboard is open. Open resets
 * the one keyboard of the current world and returns it, so a later Open replaces the text seen
 * through an earlier pointer.
 */
#include "ui/ScreenKeyboard.h"

#include "engine/Application.h"
#include "physics/Input.h"

namespace ui {
namespace {

// Removes the last UTF-8 character, not just its last byte.
void PopCharacter(std::string& s) {
  while (!s.empty()) {
    unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    // Bytes of the form 10xxxxxx continue a character, so removal goes on until a lead byte is
    // gone: for C3 A9 both bytes go.
    if ((c & 0xC0) != 0x80) break;
  }
}

}  // namespace

ScreenKeyboard::ScreenKeyboard(engine::World& world) {
  world.AddPhaseHook(engine::FramePhase::Input, [this] { TypeFrameText(); });
}

bool ScreenKeyboard::isSupported() { return engine::Application::isMobilePlatform(); }

bool ScreenKeyboard::visible() {
  engine::World* w = engine::World::CurrentOrNull();
  return w && w->Module<ScreenKeyboard>().active();
}

ScreenKeyboard* ScreenKeyboard::Open(const std::string& text, ScreenKeyboardType type, bool /*autocorrection*/,
                                     bool multiline, bool /*secure*/) {
  engine::World* w = engine::World::CurrentOrNull();
  if (!w) return nullptr;
  ScreenKeyboard& k = w->Module<ScreenKeyboard>();
  k._text = text;
  k._type = type;
  k._multiline = multiline;
  k._active = true;
  return &k;
}

void ScreenKeyboard::TypeFrameText() {
  if (!_active) return;
  for (char c : engine::Input::system().inputString()) {
    // A line end may have closed the keyboard within this frame: single-line input "ab\ncd" adds
    // only "ab".
    if (!_active) break;
    if (c == '\b') {
      PopCharacter(_text);
    } else if ((c == '\n' || c == '\r') && !_multiline) {
      _active = false;
    } else {
      _text += c;
    }
  }
}

}  // namespace ui
