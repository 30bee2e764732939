/*
 * Funnels the four Log forms into the plain one, which alone raises the events and writes to the
 * engine log. Tagged forms first build their text with TaggedText; coloured forms add colour only
 * in the editor.
 */
#include "core/DebugService.h"

#include <cctype>

#include "core/StringExtensions.h"
#include "engine/Application.h"
#include "engine/Log.h"

namespace core {

std::string DebugService::TaggedText(std::string_view tag, std::string_view message) {
  std::string text;
  text.reserve(tag.size() + message.size() + 2);
  // The cast to unsigned char matters: toupper is undefined for negative values, which bytes above
  // 127 can be.
  for (char ch : tag) text += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  text += ": ";
  text += message;
  return text;
}

void DebugService::Log(std::string_view message) {
  const std::string text(message);
  // Raised ahead of the debug check, so raw listeners also hear messages in release builds.
  onRawLog_.Raise(text);
  if (engine::Settings::Get().isDebugBuild) {
    engine::Log::Info(text);
    onLog_.Raise(text);
  }
}

void DebugService::Log(std::string_view message, engine::Color color) {
  if (engine::Settings::Get().isEditor)
    Log(StringExtensions::Color(message, color));
  else
    Log(message);
}

void DebugService::Log(std::string_view tag, std::string_view message) { Log(TaggedText(tag, message)); }

void DebugService::Log(std::string_view tag, std::string_view message, engine::Color color) {
  // Without the editor the colour form would only forward, so both paths give the same text.
  Log(std::string_view(TaggedText(tag, message)), color);
}

}  // namespace core
