#pragma once

namespace core {

/// A factory base; subclasses fill it and answer objects.
template <class T, class U>
class AbstractFactory {
 public:
  virtual ~AbstractFactory() = default;
  virtual void Filling() {}
  virtual T* GetObject() { return nullptr; }
  virtual T* GetObject(U /*value*/) { return nullptr; }

  template <class A>
  A* GetObject(U value) {
    return dynamic_cast<A*>(GetObject(value));
  }
};

}  // namespace core
