/*
 * Mirrors a JSON list of strings from the preference store and draws it as text. Awake writes the
 * current list to the store and starts a poll every 0.2 seconds; the poll refreshes the lines that
 * OnGUI draws. Other code can add lines by changing the stored text.
 */
#include "core/DebugConsole.h"

#include <nlohmann/json.hpp>

#include "canvas/GUI.h"
#include "engine/Application.h"
#include "engine/Prefs.h"

namespace core {

void DebugConsole::Awake() {
  engine::PlayerPrefs::SetString(PrefsKey, nlohmann::json(_log).dump());
  _fontSize = static_cast<int>(engine::Screen::height() * 0.04f);
  _scrSize = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
  InvokeRepeating("LogHandlerYield", 0.2f, 0.2f, [this] { LogHandlerYield(); });
}

void DebugConsole::LogHandlerYield() {
  std::string text = engine::PlayerPrefs::GetString(PrefsKey, "");
  // Unchanged text skips the parsing.
  if (text == _lastValue) return;
  // Stored text that is not a list of strings leaves the console as it was.
  auto parsed = nlohmann::json::parse(text, nullptr, false);
  if (!parsed.is_array()) return;
  std::vector<std::string> lines;
  for (const auto& item : parsed) {
    if (!item.is_string()) return;
    lines.push_back(item.get<std::string>());
  }
  _log = std::move(lines);
  // The oldest line sits at the front, so a list that grows to 21 loses its first entry.
  if (_log.size() > kMaxLines) _log.erase(_log.begin());
  // Remembers the rewritten text, not the one read, so the next poll does not take this write for
  // a change.
  _lastValue = nlohmann::json(_log).dump();
  engine::PlayerPrefs::SetString(PrefsKey, _lastValue);
}

void DebugConsole::OnGUI() {
  std::string text;
  for (const auto& l : _log) text += l + "\n";
  canvas::GUIStyle style{static_cast<int>(_fontSize * 0.85f), kit::TextAnchor::LowerLeft};
  canvas::GUI::Box({0, 0, _scrSize.x, _scrSize.y * 0.25f}, text, style);
}

}  // namespace core
