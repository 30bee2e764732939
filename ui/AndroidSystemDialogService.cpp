#include "ui/AndroidSystemDialogService.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Dispatcher.h"
#include "sdk/NativePopup.h"

namespace ui {

void AndroidSystemDialogService::Show(const MobileSystemDialog& dialog) {
  if (engine::Application::platform() != engine::RuntimePlatform::Android) return;

  auto shown = std::make_shared<MobileSystemDialog>(dialog);
  std::vector<std::string> labels;
  labels.reserve(shown->Buttons().size());
  for (const auto& b : shown->Buttons()) labels.push_back(b.ButtonLabel());

  // The popup drops repeated captions and buttons past the third, so its answer is matched
  // back by caption: the first button with it is the one that was shown. The answer may come
  // on the popup's own thread; the actions are game code and run on the main thread.
  sdk::NativePopup::Show(shown->TitleText(), shown->BodyText(), std::move(labels),
                         [shown](const sdk::PopupAnswer& answer) {
                           engine::MainThread::Post([shown, answer] {
                             if (answer.Dismissed()) {
                               if (shown->OnDissmiss()) shown->OnDissmiss()();
                               return;
                             }
                             const auto& buttons = shown->Buttons();
                             auto it = std::find_if(buttons.begin(), buttons.end(), [&](const MobileSystemDialogButton& b) {
                               return b.ButtonLabel() == answer.label;
                             });
                             if (it != buttons.end()) it->Action();
                           });
                         });
}

}  // namespace ui
