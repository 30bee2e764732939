#pragma once
#include <concepts>

#include "core/IRateController.h"
#include "di/Container.h"
#include "di/Lifecycle.h"

namespace core {

/// What a session service remembers about this run.
class AbstractSessionData {
 public:
  virtual ~AbstractSessionData() = default;
  bool OpenedWithRateByPush = false;
};

/// Remembers, for this run only, whether the app was opened from the rating reminder.
template <class T>
  requires std::derived_from<T, AbstractSessionData> && std::default_initializable<T>
class AbstractSessionService : public di::IInitializable {
 public:
  using Interfaces = di::Interfaces<di::IInitializable>;

  virtual ~AbstractSessionService() = default;

  virtual void Inject(di::Container& c) { _rateController = &c.Resolve<IRateController>(); }

  void Initialize() override {
    T data;
    data.OpenedWithRateByPush = _rateController && _rateController->GetOpenedWithRateByPush();
    _sessionData(std::move(data));
  }

  /// True once per run, and only in a run opened from the rating reminder.
  bool NeedToShowRateByPush() {
    if (_needToShowRateByPush && _sessionData().OpenedWithRateByPush) {
      _needToShowRateByPush = false;
      return true;
    }
    return false;
  }

 protected:
  virtual T& _sessionData() { return _sessionDataValue; }
  virtual void _sessionData(T value) { _sessionDataValue = std::move(value); }

 private:
  IRateController* _rateController = nullptr;
  T _sessionDataValue{};
  bool _needToShowRateByPush = true;
};

}  // namespace core
