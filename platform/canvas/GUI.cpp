#include "canvas/GUI.h"

#include "engine/Time.h"
#include "engine/Application.h"
#include "engine/World.h"
#include "physics/Input.h"

namespace canvas {
namespace {

// One pass per frame: it opens before the GUI phase (or with the first GUI call of a frame
// when the module is new) and closes at the flush, dropping the clicks no button took,
// as a real click would be.
class GuiModule : public engine::WorldModule {
 public:
  explicit GuiModule(engine::World& world) {
    world.AddPhaseHook(engine::FramePhase::LateUpdate, [this] { StartPass(); });
    world.AddPhaseHook(engine::FramePhase::Flush, [this] { EndPass(); });
  }

  void Record(GuiCommand c) {
    EnsureOpen();
    drawn_.push_back(std::move(c));
  }

  bool TakeClick(const engine::Rect& r) {
    EnsureOpen();
    for (auto it = active_.begin(); it != active_.end(); ++it) {
      if (r.Contains(*it)) {
        active_.erase(it);
        return true;
      }
    }
    return false;
  }

  GUISkin skin;
  std::vector<engine::Vector2> pending;
  const std::vector<GuiCommand>& drawn() const { return drawn_; }

 private:
  void EnsureOpen() {
    if (!open_ || frame_ != engine::Time::frameCount()) StartPass();
  }

  void StartPass() {
    open_ = true;
    frame_ = engine::Time::frameCount();
    drawn_.clear();
    active_ = std::move(pending);
    pending.clear();
    TakeTouches();
  }

  // Touches ending this frame click too (the mouse when no finger is used: the first
  // finger also drives mouse button 0). Input is bottom-left based; GUI is top-left.
  void TakeTouches() {
    auto& input = engine::Input::system();
    float h = static_cast<float>(engine::Screen::height());
    for (const auto& t : input.touches())
      if (t.phase == engine::TouchPhase::Ended) active_.push_back({t.position.x, h - t.position.y});
    if (input.touches().empty() && input.GetMouseButtonUp(0)) {
      engine::Vector2 m = input.mousePosition();
      active_.push_back({m.x, h - m.y});
    }
  }

  void EndPass() {
    open_ = false;
    active_.clear();
  }

  bool open_ = false;
  int64_t frame_ = -1;
  std::vector<GuiCommand> drawn_;
  std::vector<engine::Vector2> active_;
};

GuiModule& Gui() { return engine::World::Current().Module<GuiModule>(); }

GuiCommand Make(GuiCommand::Kind kind, const engine::Rect& rect, const std::string& text, const GUIStyle& style) {
  GuiCommand c;
  c.kind = kind;
  c.rect = rect;
  c.text = text;
  c.fontSize = style.fontSize;
  c.alignment = style.alignment;
  return c;
}

}  // namespace

void GUI::Box(const engine::Rect& rect, const std::string& text) { Box(rect, text, Gui().skin.box); }
void GUI::Box(const engine::Rect& rect, const std::string& text, const GUIStyle& style) {
  Gui().Record(Make(GuiCommand::Kind::Box, rect, text, style));
}

void GUI::Label(const engine::Rect& rect, const std::string& text) { Label(rect, text, Gui().skin.label); }
void GUI::Label(const engine::Rect& rect, const std::string& text, const GUIStyle& style) {
  Gui().Record(Make(GuiCommand::Kind::Label, rect, text, style));
}

bool GUI::Button(const engine::Rect& rect, const std::string& text) { return Button(rect, text, Gui().skin.button); }
bool GUI::Button(const engine::Rect& rect, const std::string& text, const GUIStyle& style) {
  auto& gui = Gui();
  GuiCommand c = Make(GuiCommand::Kind::Button, rect, text, style);
  c.clicked = gui.TakeClick(rect);
  gui.Record(c);
  return c.clicked;
}

GUISkin& GUI::skin() { return Gui().skin; }

void GUI::QueueClick(engine::Vector2 point) { Gui().pending.push_back(point); }

const std::vector<GuiCommand>& GUI::Drawn() { return Gui().drawn(); }

}  // namespace canvas
