#pragma once
#include <string>

#include "canvas/ScrollRect.h"
#include "canvas/Text.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace services {

/// A scrolling text of analytics lines; the content grows with the text.
class AnalyticsLogView : public engine::Behaviour {
 public:
  /// Set on the template.
  engine::Ref<canvas::Text> _logLabel;
  engine::Ref<canvas::ScrollRect> _scrollRect;

  void Refresh(const std::string& messages) {
    if (_logLabel) _logLabel->text = messages;
    if (gameObject().activeInHierarchy()) Resize();
  }
  void SetState(bool state) {
    gameObject().SetActive(state);
    if (state) Resize();
  }
  std::string Text() const { return _logLabel ? _logLabel->text : std::string(); }

 private:
  // Our text metric is known at once, so the content takes the text's height without
  // waiting for the end of the frame.
  void Resize() {
    if (_scrollRect && _scrollRect->content && _logLabel) _scrollRect->content->SetHeight(_logLabel->preferredHeight());
  }
};

}  // namespace services
