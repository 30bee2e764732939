#pragma once
#include <string>

#include "content/ContentObjects.h"
#include "engine/GameObject.h"
#include "factory/FactoryGameConroller.h"
#include "factory/FactoryGamePhase.h"

namespace content {

/// A phase object of that name, listed in the run controller's phases.
template <class P>
P* MakePhaseObject(factory::FactoryGameConroller& controller, const std::string& name, factory::FactoryGamePhase phase) {
  auto* p = MakeObject(name, nullptr)->AddComponent<P>();
  p->_phase = phase;
  controller._phases.emplace_back(p);
  return p;
}

/// The scene object of that name, or null.
template <class T>
T* FindComponent(const std::string& objectName) {
  engine::GameObject* go = engine::GameObject::Find(objectName);
  return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace content
