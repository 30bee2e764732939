#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace core {
class IContentService;
}

namespace services {

/// Base of every first-run window of the logo scene. The sequencer shows a window, and the
/// window (or a button on it) ends it with End().
class AbstractLogoWindow : public engine::Behaviour {
 public:
  /// Subclasses that override it call this one too.
  void Inject(di::Container& c) override;

  /// Raised by End(), after the window has hidden.
  engine::Sink<> OnEnd() { return engine::Sink<>(_onEnd); }
  /// Ended once during this scene visit; kept in memory only.
  bool WasShowed() const { return _wasShowed; }

  /// Asked afresh before every step of the sequence.
  virtual bool NeedToShow() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;

  /// Hides the window, marks it shown, then raises OnEnd (the next window shows from inside).
  void End();

  /// How the window was answered, as the trace writes it; empty for one that asks nothing.
  virtual std::string TraceAnswer() const { return {}; }

 protected:
  AbstractLogoWindow() = default;
  /// A Premium build shows the logo only.
  bool IsPremium() const;

  core::IContentService* _contentService = nullptr;

 private:
  engine::Event<> _onEnd;
  bool _wasShowed = false;
};

}  // namespace services
