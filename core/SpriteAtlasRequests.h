#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "kit/SpriteCollection.h"

namespace core {

/// Late-bound atlases: sprites whose atlas ships outside the build ask for it by name, and
/// whoever listens answers through the callback, or leaves the request unanswered.
class SpriteAtlasRequests {
 public:
  using Callback = std::function<void(std::shared_ptr<const kit::SpriteCollection>)>;

  [[nodiscard]] static engine::Connection OnAtlasRequested(std::function<void(const std::string&, const Callback&)> handler);
  /// Raises the request; the callback runs only if a listener has the atlas.
  static void Request(const std::string& atlasName, const Callback& callback);
  /// Asks for the atlas and registers the answer under the requested name, so sprites find it.
  static void RequestAndRegister(const std::string& atlasName);

 private:
  static engine::Event<const std::string&, const Callback&>& Requested();
};

}  // namespace core
