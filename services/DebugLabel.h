#pragma once
#include <string>

#include "services/AbstractLabel.h"

namespace services {

/// "title: text", or the text alone without a title.
class DebugLabel : public AbstractLabel {
 public:
  void SetTitle(std::string title) {
    _title = std::move(title);
    RefreshLabel();
  }
  void SetText(std::string text) {
    _text = std::move(text);
    RefreshLabel();
  }
  std::string GetString() const override { return _title.empty() ? _text : _title + ": " + _text; }

 private:
  std::string _title;
  std::string _text;
};

}  // namespace services
