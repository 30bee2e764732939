/*
 * Passes atlas requests to listeners through one shared event, and can register the atlas they
 * answer with. Nothing is queued here, so a listener has to subscribe before the request is
 * raised.
 */
#include "core/SpriteAtlasRequests.h"

#include <utility>

namespace core {

engine::Event<const std::string&, const SpriteAtlasRequests::Callback&>& SpriteAtlasRequests::Requested() {
  static engine::Event<const std::string&, const Callback&> e;
  return e;
}

engine::Connection SpriteAtlasRequests::OnAtlasRequested(std::function<void(const std::string&, const Callback&)> handler) {
  return Requested().Subscribe(std::move(handler));
}

void SpriteAtlasRequests::Request(const std::string& atlasName, const Callback& callback) {
  Requested().Raise(atlasName, callback);
}

void SpriteAtlasRequests::RequestAndRegister(const std::string& atlasName) {
  // The name is captured by value because a listener may keep the callback and answer after the
  // caller's string is gone.
  Request(atlasName, [atlasName](std::shared_ptr<const kit::SpriteCollection> atlas) {
    if (!atlas) return;
    std::vector<kit::SpriteDefinition> sprites;
    for (int i = 0; i < atlas->count(); ++i) sprites.push_back(*atlas->Get(i));
    kit::SpriteCollection::Register(kit::SpriteCollection(atlasName, std::move(sprites)));
  });
}

}  // namespace core
