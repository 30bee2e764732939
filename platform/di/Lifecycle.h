#pragma once

namespace di {

/// Bound under this contract, a service's Initialize runs once after all bindings,
/// in ascending execution order, ties in binding order.
class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

/// Bound under this contract, a service's Tick runs every frame after the update hooks.
class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

/// Bound under this contract, a service's Dispose runs when its container ends.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

/// The interfaces a class declares as its own (`using Interfaces = di::Interfaces<IFoo, IBar>;`),
/// used by the bindings to "all interfaces" and "own type and all interfaces".
template <class... Ts>
struct Interfaces {};

}  // namespace di
