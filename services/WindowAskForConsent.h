#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "services/AbstractLogoWindow.h"

namespace ads {
class IAskForConsent;
}

namespace services {

/// The consent question, shown while the consent store has no answer. Answering shows the
/// agree or disagree page; the window ends with the accept button on that page.
class WindowAskForConsent : public AbstractLogoWindow {
 public:
  /// Set in the scene.
  engine::Ref<engine::GameObject> _window;
  std::vector<engine::Ref<engine::GameObject>> _startPageObjs;
  std::vector<engine::Ref<engine::GameObject>> _agreePageObjs;
  std::vector<engine::Ref<engine::GameObject>> _disagreePageObjs;

  void Inject(di::Container& c) override;
  void Awake() override;

  bool NeedToShow() override;
  void Show() override;
  void Hide() override;

  /// Records the answer and shows its page.
  void ConsentGetResult(bool result);

  /// "yes" or "no"; "-" before an answer.
  std::string TraceAnswer() const override;

 private:
  static void SetAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active);

  ads::IAskForConsent* _askForConsent = nullptr;
  std::optional<bool> _result;
};

}  // namespace services
