#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"
#include "kit/TextMesh.h"

namespace canvas {

/// How an immediate-mode element draws its text. A font size of 0 is the default size.
struct GUIStyle {
  int fontSize = 0;
  kit::TextAnchor alignment = kit::TextAnchor::UpperLeft;
};

/// The styles used when a call names none. One per world.
struct GUISkin {
  GUIStyle box{0, kit::TextAnchor::UpperCenter};
  GUIStyle label{0, kit::TextAnchor::UpperLeft};
  GUIStyle button{0, kit::TextAnchor::MiddleCenter};
};

/// One element drawn in a GUI pass.
struct GuiCommand {
  enum class Kind { Box, Label, Button };
  Kind kind = Kind::Label;
  engine::Rect rect;  ///< pixels, origin top left, y down
  std::string text;
  int fontSize = 0;
  kit::TextAnchor alignment = kit::TextAnchor::UpperLeft;
  bool clicked = false;  ///< a button that consumed a click in this pass
};

/// The immediate-mode GUI, called from behaviours' OnGUI hooks during the frame's GUI
/// pass. Rectangles are in pixels with the origin at the top left and y down. Headless,
/// each pass records what it drew.
class GUI {
 public:
  static void Box(const engine::Rect& rect, const std::string& text);
  static void Box(const engine::Rect& rect, const std::string& text, const GUIStyle& style);
  static void Label(const engine::Rect& rect, const std::string& text);
  static void Label(const engine::Rect& rect, const std::string& text, const GUIStyle& style);
  /// True in the pass of the frame in which a touch, a mouse click or a queued click ended
  /// inside the rectangle. A click is consumed by the first button of the pass containing it.
  static bool Button(const engine::Rect& rect, const std::string& text);
  static bool Button(const engine::Rect& rect, const std::string& text, const GUIStyle& style);

  static GUISkin& skin();

  /// A click at a point (pixels, origin top left), seen by the next GUI pass.
  static void QueueClick(engine::Vector2 point);
  /// What the latest GUI pass drew, in call order (empty if nothing was drawn).
  static const std::vector<GuiCommand>& Drawn();
};

}  // namespace canvas
