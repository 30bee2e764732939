#pragma once
#include <algorithm>
#include <stack>
#include <string>
#include <vector>

#include "core/IDebugService.h"
#include "di/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"

namespace core {

/// Copies of one template for objects that appear and vanish often. A copy is free
/// (inactive, under the pool's holder, on the free stack) or in use (in the in-use list).
/// T is the component type handed out.
template <class T>
class GenericPool {
 public:
  /// With a container the copies are made through it, so their components are injected.
  GenericPool(di::Container* container, const engine::Template& prefab, int initCapacity,
              engine::Transform* parent = nullptr)
      : _diContainer(container), _prefab(prefab) {
    _inUsePool.reserve(static_cast<size_t>(std::max(initCapacity, 0)));
    engine::GameObject* holder = engine::GameObject::Create(_prefab.name + "Pool", parent);
    _poolParent = &holder->transform();
    for (int i = 0; i < initCapacity; ++i) {
      if (T* copy = CreatedObjectFromPrefab(false)) _freePool.push(copy);
    }
  }

  T* GetObjectFromPool() { return GetObjectFromPool(true); }
  T* GetObjectFromPool(bool active) {
    T* obj = nullptr;
    // Copies destroyed by their scene or their user are dropped rather than handed out.
    while (!_freePool.empty() && !obj) {
      obj = _freePool.top().get();
      _freePool.pop();
    }
    if (obj) obj->gameObject().SetActive(active);
    else obj = CreatedObjectFromPrefab(active);
    if (obj) _inUsePool.emplace_back(obj);
    return obj;
  }

  /// Back onto the free stack. A copy that is not in use here (released twice, or never
  /// from this pool) is left alone: pushing it again would hand one copy out twice.
  void ReleaseObject(T* obj) {
    auto it = std::find_if(_inUsePool.begin(), _inUsePool.end(),
                           [obj](const engine::Ref<T>& r) { return obj && r.get() == obj; });
    if (it == _inUsePool.end()) {
      Warn("GenericPool: released an object that is not in use in the pool of \"" + _prefab.name + "\"");
      return;
    }
    _inUsePool.erase(it);
    Park(obj);
  }

  void ReleaseAllObjects() {
    if (_inUsePool.empty()) return;
    for (auto& ref : _inUsePool)
      if (T* obj = ref.get()) Park(obj);
    _inUsePool.clear();
  }

  bool IsObjectExistInPool(const T* obj) const {
    return obj && std::any_of(_inUsePool.begin(), _inUsePool.end(), [obj](const auto& r) { return r.get() == obj; });
  }

  /// The first in-use copy; null when none is in use.
  T* GetFirstActiveObject() const { return _inUsePool.empty() ? nullptr : _inUsePool.front().get(); }
  /// The first `count` in-use copies (fewer when fewer are in use).
  std::vector<T*> GetRangeActiveObjects(int count) const {
    std::vector<T*> out;
    for (size_t i = 0; i < _inUsePool.size() && static_cast<int>(i) < count; ++i) out.push_back(_inUsePool[i].get());
    return out;
  }
  std::vector<T*> GetAllActiveObjects() const { return GetRangeActiveObjects(static_cast<int>(_inUsePool.size())); }

  int ActiveObjectsCount() const { return static_cast<int>(_inUsePool.size()); }
  int FreeToUseObjectsCount() const { return static_cast<int>(_freePool.size()); }
  const engine::Template& GetContainedPrefab() const { return _prefab; }
  engine::Transform* GetPoolParent() const { return _poolParent; }

  std::string GetInfo() const {
    if (!_prefab) return "Prefab: null";
    return "Prefab: " + _prefab.name + "; inUsePool: " + std::to_string(_inUsePool.size()) +
           "; freePool: " + std::to_string(_freePool.size()) + ";";
  }

 private:
  T* CreatedObjectFromPrefab(bool activeState) {
    engine::GameObject* go = nullptr;
    if (_diContainer) {
      go = _diContainer->InstantiatePrefab(_prefab, _poolParent);
    } else {
      go = engine::Instantiate(_prefab, nullptr);
      if (go) go->transform().SetParent(_poolParent);
    }
    if (!go) return nullptr;
    // Copies are named like the template, without the engine's copy suffix.
    const std::string suffix = engine::kCloneSuffix;
    if (go->name.ends_with(suffix)) go->name = go->name.substr(0, go->name.size() - suffix.size());
    go->SetActive(activeState);
    return go->GetComponent<T>();
  }

  void Park(T* obj) {
    _freePool.push(engine::Ref<T>(obj));
    obj->gameObject().SetActive(false);
    obj->transform().SetParent(_poolParent);
  }

  void Warn(const std::string& text) const {
    if (IDebugService* debug = _diContainer ? _diContainer->TryResolve<IDebugService>() : nullptr) debug->Log(text);
    else engine::Log::Warning(text);
  }

  di::Container* _diContainer;
  std::stack<engine::Ref<T>> _freePool;
  std::vector<engine::Ref<T>> _inUsePool;
  engine::Template _prefab;
  engine::Transform* _poolParent = nullptr;
};

}  // namespace core
