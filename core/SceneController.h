#pragma once
#include "core/BaseSceneBehaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RunLocal.h"

namespace core {

/// One controller of type T per scene, reached through `Instance()`. A second copy removes
/// its own object when it is created. Subclasses use OnAwake / OnReleaseResource in place
/// of the creation and destroy hooks.
template <class T>
class SceneController : public BaseSceneBehaviour {
 public:
  /// The scene's registered controller; none once it has been destroyed.
  static T* Instance() { return instance_->get(); }

  void Awake() final {
    if (T* current = instance_->get(); current && current != this) {
      engine::Destroy(&gameObject());
      return;
    }
    *instance_ = engine::Ref<T>(static_cast<T*>(this));
    OnAwake();
  }

  void OnDestroy() final {
    // The handle may already read as none here; either way the slot is ours to clear.
    T* current = instance_->get();
    if (!current || current == this) instance_->reset();
    OnReleaseResource();
  }

 protected:
  virtual void OnAwake() {}
  virtual void OnReleaseResource() {}

 private:
  // A handle, so a controller destroyed with its scene counts as none in the next one.
  static inline engine::RunLocal<engine::Ref<T>> instance_;
};

}  // namespace core
