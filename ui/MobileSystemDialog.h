#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/MobileSystemDialogButton.h"

namespace ui {

/// What a native dialog shows, with texts already localised by the caller. Immutable.
class MobileSystemDialog {
 public:
  MobileSystemDialog(std::string titleText, std::string bodyText, std::vector<MobileSystemDialogButton> buttons,
                     std::function<void()> onDissmiss)
      : _titleText(std::move(titleText)),
        _bodyText(std::move(bodyText)),
        _buttons(std::move(buttons)),
        _onDissmiss(std::move(onDissmiss)) {}

  const std::string& TitleText() const { return _titleText; }
  const std::string& BodyText() const { return _bodyText; }
  /// In display order.
  const std::vector<MobileSystemDialogButton>& Buttons() const { return _buttons; }
  /// Run when the dialog is closed without a button; may be empty.
  const std::function<void()>& OnDissmiss() const { return _onDissmiss; }

 private:
  std::string _titleText;
  std::string _bodyText;
  std::vector<MobileSystemDialogButton> _buttons;
  std::function<void()> _onDissmiss;
};

}  // namespace ui
