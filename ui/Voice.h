/*
 * Bundles a sound's key and tag with its callback and priority. The getters return references into
 * the object, so they must not outlive it or be used after it is moved from.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace ui {

/// One voice request of the voice queue; never changed once made.
class Voice {
 public:
  Voice(std::string key, std::string tag, std::function<void()> callback, int32_t priority)
      : _key(std::move(key)), _tag(std::move(tag)), _callback(std::move(callback)), _priority(priority) {}

  const std::string& Key() const { return _key; }
  const std::string& Tag() const { return _tag; }
  const std::function<void()>& Callback() const { return _callback; }
  int32_t Priority() const { return _priority; }

 private:
  // Not const, so that a voice can be moved between the queue and the current slot.
  std::string _key;
  std::string _tag;
  std::function<void()> _callback;
  int32_t _priority;
};

}  // namespace ui
