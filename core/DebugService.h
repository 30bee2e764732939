/*
 * Declares the logging service and its two message events. A message reaches the raw event in
 * every build, and the second event only in debug builds, so a listener chooses by what it must
 * see in release.
 */
#pragma once
#include <string>
#include <string_view>

#include "core/IDebugService.h"
#include "engine/Event.h"

namespace core {

/// The one logging service of the app.
class DebugService : public IDebugService {
 public:
  using Interfaces = di::Interfaces<IDebugService, di::IInitializable, di::IDisposable>;

  engine::Sink<const std::string&> OnRawLog() override { return engine::Sink<const std::string&>(onRawLog_); }
  engine::Sink<const std::string&> OnLog() override { return engine::Sink<const std::string&>(onLog_); }

  void Log(std::string_view message) override;
  void Log(std::string_view message, engine::Color color) override;
  void Log(std::string_view tag, std::string_view message) override;
  void Log(std::string_view tag, std::string_view message, engine::Color color) override;

  // Nothing to set up or tear down: the events are ready once the object is constructed.
  void Initialize() override {}
  void Dispose() override {}

  /// "{TAG}: {message}", the tag in upper case.
  static std::string TaggedText(std::string_view tag, std::string_view message);

 private:
  engine::Event<const std::string&> onRawLog_;
  // Raised after the engine log has been written.
  engine::Event<const std::string&> onLog_;
};

}  // namespace core
