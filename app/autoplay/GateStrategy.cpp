/*
 * Plays two kinds of parental gate, answering rightly or wrongly as _pass says. Play looks for the
 * sum window first, then the number-word window, and makes at most one tap per call. _answered
 * counts the taps made and so serves as the step: when a button cannot be reached it stays
 * unchanged, and the next call tries the same step. The digit words come from the localization
 * texts.
 */
#include "app/autoplay/GateStrategy.h"

#include <filesystem>
#include <sstream>
#include <vector>

#include "app/autoplay/CanvasTap.h"
#include "app/autoplay/Finger.h"
#include "app/autoplay/Screen.h"
#include "canvas/Text.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "kit/Label.h"

namespace app::autoplay {

namespace {

constexpr const char* kMathView = "PlexaParentalControlView";
constexpr const char* kNumericGo = "TransitionButton";

// Direct children only, and the first active one of that name; null when there is none.
engine::GameObject* ChildNamed(engine::GameObject& parent, const std::string& name) {
  for (engine::Transform* child : parent.transform().children())
    if (child->gameObject().name == name && child->gameObject().activeInHierarchy()) return &child->gameObject();
  return nullptr;
}

// The whole numbers written in the text, in order.
std::vector<int> Numbers(const std::string& text) {
  std::vector<int> out;
  int n = -1;
  // The added space closes a number at the very end: "12 + 5" gives 12 and 5.
  for (char c : text + " ") {
    if (c >= '0' && c <= '9') {
      n = (n < 0 ? 0 : n * 10) + (c - '0');
    } else if (n >= 0) {
      out.push_back(n);
      n = -1;
    }
  }
  return out;
}

}  // namespace

bool GateStrategy::Applies(const Screen& screen) const {
  return screen.FindFirst(kMathView) || screen.FindFirst(kNumericGo);
}

void GateStrategy::Play(const Screen& screen, Finger& finger) {
  if (screen.FindFirst(kMathView))
    PlayMath(screen, finger);
  else
    PlayNumeric(screen, finger);
}

void GateStrategy::PlayMath(const Screen& screen, Finger& finger) {
  engine::GameObject* view = screen.FindFirst(kMathView);
  engine::GameObject* question = ChildNamed(*view, "Question");
  auto* text = question ? question->GetComponent<canvas::Text>() : nullptr;
  if (!text) return;
  int sum = 0;
  for (int n : Numbers(text->text)) sum += n;
  // For "3 + 4" a passing player taps Answer7; a failing one taps Answer8 first and then, at -1,
  // the close button. The modulo keeps the wrong answer to one digit: a sum of 9 gives 0.
  const int answer = _pass || _answered == 0 ? (_pass ? sum : (sum + 1) % 10) : -1;
  engine::GameObject* button = ChildNamed(*view, answer < 0 ? "CloseButton" : "Answer" + std::to_string(answer % 10));
  if (!button) return;
  if (auto point = CanvasPoint(*button)) {
    finger.Tap(*button, *point);
    ++_answered;
  }
}

int GateStrategy::DigitOf(const std::string& word) {
  // Filled when first needed and then kept, as filling it reads every text file in the folder.
  if (_digitWords.empty()) {
    for (const auto& root : engine::Resources::Roots()) {
      std::error_code ec;
      // With ec a missing folder gives an empty loop instead of an exception.
      for (const auto& file : std::filesystem::directory_iterator(root / "Localization" / "Text", ec)) {
        auto json = engine::Resources::LoadJson("Localization/Text/" + file.path().stem().string());
        if (!json || !json->contains("TextValues")) continue;
        for (int d = 0; d < 10; ++d) {
          auto it = (*json)["TextValues"].find("Popup.ParentalControl." + std::to_string(d));
          if (it != (*json)["TextValues"].end() && it->is_string()) _digitWords[it->get<std::string>()] = d;
        }
      }
    }
  }
  auto it = _digitWords.find(word);
  return it == _digitWords.end() ? -1 : it->second;
}

void GateStrategy::PlayNumeric(const Screen& screen, Finger& finger) {
  engine::GameObject* go = screen.FindFirst(kNumericGo);
  // The question, the digits and the close button are looked up as siblings of the go button,
  // through its parent.
  engine::GameObject* window = &go->transform().parent()->gameObject();
  engine::GameObject* question = ChildNamed(*window, "Question");
  auto* label = question ? question->GetComponent<kit::Label>() : nullptr;
  if (!label) return;
  std::vector<int> digits;
  std::stringstream words(label->text);
  for (std::string word; std::getline(words, word, ',');) {
    while (!word.empty() && word.front() == ' ') word.erase(word.begin());
    digits.push_back(DigitOf(word));
  }
  // The steps below index digits 0 to 2, so any other count gets no tap.
  if (digits.size() != 3) return;
  if (!_pass) std::swap(digits[0], digits[2]);  // the right digits in the wrong order
  engine::GameObject* target = nullptr;
  // Steps 0 to 2 type the digits, so 3, 1, 5 goes in as 5, 1, 3 when failing; later steps press
  // the final button.
  if (_answered < 3)
    target = ChildNamed(*window, "Digit" + std::to_string(digits[static_cast<size_t>(_answered)]));
  else
    target = ChildNamed(*window, _pass ? kNumericGo : "CloseButton");
  if (!target) return;
  if (auto point = Screen::Reachable(*target)) {
    finger.Tap(*target, *point);
    ++_answered;
  }
}

}  // namespace app::autoplay
