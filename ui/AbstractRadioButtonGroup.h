#pragma once
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/AbstractRadioButton.h"

namespace ui {

/// An id-based radio group: the current value is an id, and every button whose id equals it is on.
template <class T, class TT>
class AbstractRadioButtonGroup : public engine::Behaviour {
  static_assert(std::is_base_of_v<AbstractRadioButton<T>, TT>);

 public:
  /// The id chosen when the group starts.
  T _featuredObject{};
  /// The group's buttons, set on the template.
  std::vector<engine::Ref<TT>> _buttons;

  /// Raised with the id after every refresh, also when no button has it.
  engine::Sink<const T&> OnActiveButtonChanged() { return engine::Sink(_onActiveButtonChanged); }

  const T& CurrentObject() const { return _currentObject; }

  void OnEnable() override {
    for (auto& button : _buttons)
      if (TT* b = button.get())
        _clicks += b->OnClick().Subscribe([this](AbstractRadioButton<T>& clicked) { RefreshButtons(clicked.Id()); });
  }
  void OnDisable() override { _clicks.Clear(); }
  void Start() override { RefreshButtons(_featuredObject); }

  /// Every button with an equal id goes on, the others off; then OnActiveButtonChanged.
  virtual void RefreshButtons(T id) {
    _currentObject = id;
    for (auto& button : _buttons)
      if (TT* b = button.get()) b->SetState(b->Id() == id);
    _onActiveButtonChanged.Raise(_currentObject);
  }

  /// Fills the list with every button of type TT on the active objects below the group.
  void FindButtons() {
    _buttons.clear();
    for (TT* b : gameObject().template GetComponentsInChildren<TT>()) _buttons.emplace_back(b);
  }

 private:
  T _currentObject{};
  engine::Connections _clicks;

  engine::Event<const T&> _onActiveButtonChanged;
};

}  // namespace ui
