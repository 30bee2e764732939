#pragma once
#include <string>
#include <string_view>

#include "di/Lifecycle.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace core {

/// The app's logging service. Every message reaches `OnRawLog` in every build; debug builds
/// also write it to the engine log and raise `OnLog`. Colour markup only appears in the editor.
class IDebugService : public di::IInitializable, public di::IDisposable {
 public:
  /// Every message, in every build (the in-app viewer reads it in release builds too).
  virtual engine::Sink<const std::string&> OnRawLog() = 0;
  /// Every message, debug builds only.
  virtual engine::Sink<const std::string&> OnLog() = 0;

  virtual void Log(std::string_view message) = 0;
  virtual void Log(std::string_view message, engine::Color color) = 0;
  virtual void Log(std::string_view tag, std::string_view message) = 0;
  virtual void Log(std::string_view tag, std::string_view message, engine::Color color) = 0;
};

}  // namespace core
