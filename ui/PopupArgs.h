#pragma once
#include <functional>
#include <utility>

#include "di/Container.h"
#include "engine/GameObject.h"
#include "engine/Template.h"

namespace ui {

/// The extra injection arguments of one popup, kept until the popup is made (a show that
/// waits for the top popup to hide makes it later). They are matched by type, as the
/// container matches extras.
class PopupArgs {
 public:
  PopupArgs() = default;

  template <class... A>
  static PopupArgs Of(A... args) {
    PopupArgs p;
    if constexpr (sizeof...(A) > 0)
      p.make_ = [args...](di::Container& c, const engine::Template& t, engine::Transform* parent) {
        return c.InstantiatePrefab(t, parent, args...);
      };
    return p;
  }

  bool empty() const { return !make_; }

  /// Copies the template under the parent through the container, with these arguments.
  engine::GameObject* Instantiate(di::Container& c, const engine::Template& t, engine::Transform* parent) const {
    return make_ ? make_(c, t, parent) : c.InstantiatePrefab(t, parent);
  }

 private:
  std::function<engine::GameObject*(di::Container&, const engine::Template&, engine::Transform*)> make_;
};

}  // namespace ui
