/*
 * Stands in for the logging service in tests by appending each message to a public list, which a
 * test can read directly or query through Count.
 */
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/IDebugService.h"

namespace testing_support {

/// A logging service that keeps every message with its colour.
class RecordingDebugService : public core::IDebugService {
 public:
  struct LoggedLine {
    std::string text;
    std::optional<engine::Color> color;
  };

  // None of the Log overloads raises the events behind these two sinks, so a subscriber hears
  // nothing when a message is logged.
  engine::Sink<const std::string&> OnRawLog() override { return engine::Sink<const std::string&>(raw_); }
  engine::Sink<const std::string&> OnLog() override { return engine::Sink<const std::string&>(log_); }
  void Log(std::string_view message) override { lines.push_back({std::string(message), std::nullopt}); }
  void Log(std::string_view message, engine::Color color) override { lines.push_back({std::string(message), color}); }
  // Tag and text are stored as one string, so tag "Net" with message "up" has to be looked up as
  // "Net: up".
  void Log(std::string_view tag, std::string_view message) override {
    lines.push_back({std::string(tag) + ": " + std::string(message), std::nullopt});
  }
  void Log(std::string_view tag, std::string_view message, engine::Color color) override {
    lines.push_back({std::string(tag) + ": " + std::string(message), color});
  }
  void Initialize() override {}
  void Dispose() override {}

  // Matches the whole text and ignores the colour; each comparison adds 0 or 1.
  int Count(const std::string& text) const {
    int n = 0;
    for (const auto& l : lines) n += l.text == text;
    return n;
  }

  std::vector<LoggedLine> lines;

 private:
  engine::Event<const std::string&> raw_, log_;
};

}  // namespace testing_support
