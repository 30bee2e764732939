/*
 * Keeps a stack of open dialogs and turns simulated user input into answers for their callers.
 * Show filters the buttons and pushes a dialog; both presses and Dismiss go through Answer, which
 * pops the newest one and queues its callback. The stack, ids and log share one mutex, while
 * callbacks go through a separate queue.
 */
#include "sdk/NativePopup.h"

#include <algorithm>
#include <mutex>

#include "engine/Log.h"

namespace sdk {
namespace {

struct OpenDialog {
  NativePopup::Dialog dialog;
  std::function<void(const PopupAnswer&)> onAnswer;
};

struct State {
  std::mutex mutex;
  // Starts at 1 because Show returns 0 for a dialog that was not shown.
  int nextId = 1;
  std::vector<OpenDialog> open;
  std::vector<std::string> calls;
  CallbackQueue callbacks;  // last, so its worker is joined before the rest goes
};

State& S() {
  static State s;
  return s;
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Closes the top dialog in one of three ways: by index, by label, or as a dismissal when both are
// empty. It returns false and leaves the dialog open if the button does not exist.
bool Answer(std::optional<size_t> index, std::optional<std::string_view> label) {
  auto& s = S();
  OpenDialog closed;
  PopupAnswer answer;
  {
    std::lock_guard lock(s.mutex);
    if (s.open.empty()) return false;
    const auto& buttons = s.open.back().dialog.buttons;
    // A label that is not found gives an index equal to the button count, for example 2 with two
    // buttons, and the range check below then refuses it.
    if (label) index = std::find(buttons.begin(), buttons.end(), *label) - buttons.begin();
    if (index && *index >= buttons.size()) return false;
    closed = std::move(s.open.back());
    s.open.pop_back();
    if (index) {
      answer.button = static_cast<int>(*index);
      answer.label = closed.dialog.buttons[*index];
      s.calls.push_back("press " + std::to_string(closed.dialog.id) + " " +
                        std::to_string(*index) + " " + Quoted(answer.label));
    } else {
      s.calls.push_back("dismiss " + std::to_string(closed.dialog.id));
    }
  }
  // Delivered after the lock is released, because a callback may show another dialog and Show
  // takes the same mutex, which is not recursive.
  if (closed.onAnswer)
    s.callbacks.Deliver([cb = std::move(closed.onAnswer), answer] { cb(answer); });
  return true;
}

}  // namespace

int NativePopup::Show(std::string title, std::string message, std::vector<std::string> buttons,
                      std::function<void(const PopupAnswer&)> onAnswer) {
  std::vector<std::string> kept;
  for (auto& label : buttons) {
    // Given OK, OK, No, Later, Never, this keeps OK, No, Later: the second OK goes as a repeat and
    // Never as a fourth button. Answers count in the kept list, so Later is button 2 although it
    // was passed at position 3. Unique labels also make a press by label unambiguous.
    if (std::find(kept.begin(), kept.end(), label) != kept.end()) {
      engine::Log::Warning("native popup: repeated button " + Quoted(label) + " dropped");
    } else if (kept.size() == kMaxButtons) {
      engine::Log::Warning("native popup: more than 3 buttons, " + Quoted(label) + " dropped");
    } else {
      kept.push_back(std::move(label));
    }
  }
  if (kept.empty()) {
    engine::Log::Error("native popup: " + Quoted(title) + " has no button; not shown");
    return 0;
  }
  auto& s = S();
  std::lock_guard lock(s.mutex);
  Dialog d{s.nextId++, std::move(title), std::move(message), std::move(kept)};
  std::string line = "show " + std::to_string(d.id) + " " + Quoted(d.title) + " " + Quoted(d.message);
  for (const auto& b : d.buttons) line += " [" + b + "]";
  s.calls.push_back(std::move(line));
  s.open.push_back({d, std::move(onAnswer)});
  return d.id;
}

std::optional<NativePopup::Dialog> NativePopup::Top() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  if (s.open.empty()) return std::nullopt;
  return s.open.back().dialog;
}

std::vector<NativePopup::Dialog> NativePopup::Open() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  std::vector<Dialog> out;
  for (const auto& o : s.open) out.push_back(o.dialog);
  return out;
}

bool NativePopup::PressButton(size_t index) { return Answer(index, std::nullopt); }
bool NativePopup::PressButton(std::string_view label) { return Answer(std::nullopt, label); }
bool NativePopup::Dismiss() { return Answer(std::nullopt, std::nullopt); }

void NativePopup::SetCallbackMode(CallbackMode mode) { S().callbacks.SetMode(mode); }
size_t NativePopup::ReleaseHeld() { return S().callbacks.ReleaseHeld(); }
void NativePopup::WaitIdle() { S().callbacks.WaitIdle(); }

std::vector<std::string> NativePopup::Calls() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  return s.calls;
}

void NativePopup::Reset() {
  auto& s = S();
  // Done before taking the mutex, which a callback calling back into this class would need.
  s.callbacks.Reset();
  std::lock_guard lock(s.mutex);
  s.nextId = 1;
  s.open.clear();
  s.calls.clear();
}

}  // namespace sdk
