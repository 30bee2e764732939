#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Log.h"
#include "engine/Routine.h"
#include "plexa/LoaderTrace.h"
#include "plexa/Platform.h"
#include "plexa/PlexaJson.h"

namespace plexa {

/// One load of one remote JSON kind T: fetch, judge, hand the object to the callback.
/// One loader serves one request and holds nothing but its arguments.
template <class T>
class AbstractLoader : public std::enable_shared_from_this<AbstractLoader<T>> {
 public:
  /// Receives the loaded object, or none when no copy of it exists.
  using Callback = std::function<void(std::optional<T>)>;

  AbstractLoader(Platform platform, Callback successLoadCallback)
      : _platform(platform), _successLoadCallback(std::move(successLoadCallback)) {}
  virtual ~AbstractLoader() = default;

  /// The URL relative to the service root.
  virtual std::string _url() const = 0;
  /// The built-in copy's name in the app resources; empty when there is none.
  virtual std::string _resourcesPath() const = 0;
  /// The load routine, ending once the object (or none) is handed over; the caller runs it
  /// on an object of its own or awaits it.
  virtual engine::Routine Load() = 0;
  virtual void LoadingBreak() {}
  virtual void Save(T data) = 0;

  /// Judges an answer: a good one goes to `Save`, anything else to `LoadingBreak`.
  void ProcessJson(std::string_view json) {
    std::string why;
    std::optional<T> data = ReadKind(json, why);
    if (!data) {
      engine::Log::Warning("PLEXA: the answer for " + _traceName() + " is not usable (" + why + ")");
      LoadingBreak();
      return;
    }
    LoaderTrace::HandedOver(_traceName(), "remote");
    Save(std::move(*data));
  }

  /// The file text as a T, or none with the reason. Besides what the records' reader refuses
  /// (bad syntax, JSON null, anything but one object, a wrong type), a text that reads as an
  /// empty record is refused: an error page or another kind's file shares none of T's keys,
  /// and it must never take the place of a good copy.
  static std::optional<T> ReadKind(std::string_view text, std::string& why) {
    if (text.empty()) {
      why = "empty";
      return std::nullopt;
    }
    std::optional<T> data = PlexaJson::Read<T>(text, &why);
    if (data && *data == T{}) {
      why = "none of its kind's keys";
      return std::nullopt;
    }
    return data;
  }

 protected:
  /// The kind as trace lines name it: "PlatformData", or "AppInfo <bundle id>" for another app.
  virtual std::string _traceName() const = 0;

  Platform _platform;
  Callback _successLoadCallback;
};

}  // namespace plexa
