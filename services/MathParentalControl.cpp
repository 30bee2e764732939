/*
 * Asks a sum from a fixed table and judges a single picked number. PrepareToControl draws the
 * question, and PickNumber passes or replaces it.
 */
#include "services/MathParentalControl.h"

#include "engine/Random.h"

namespace services {

MathParentalControl::MathParentalControl()
    : _questions{{"3 + 4 = ?", 7}, {"5 + 3 = ?", 8}, {"2 + 7 = ?", 9}, {"4 + 2 = ?", 6}} {}

std::string MathParentalControl::Question() const { return _currentQuestion ? _currentQuestion->Question() : ""; }

void MathParentalControl::PrepareToControl() {
  // Points into the table, so _questions must not grow or be reassigned while a question is
  // current.
  _currentQuestion = &_questions[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_questions.size())))];
}

void MathParentalControl::PickNumber(int number) {
  if (_currentQuestion && number == _currentQuestion->Answer()) {
    Result(true);
    return;
  }
  // Another question than the one just failed.
  const auto failed = _currentQuestion ? _currentQuestion - _questions.data() : -1;
  // Draws from one fewer and steps over the failed index: with four questions and index 1 failed,
  // draws 0, 1, 2 become 0, 2, 3. Without a current question all four are open.
  int at = engine::Random::Range(0, static_cast<int>(_questions.size()) - (failed >= 0 ? 1 : 0));
  if (failed >= 0 && at >= failed) ++at;
  _currentQuestion = &_questions[static_cast<size_t>(at)];
  // Reported after the new draw, so listeners that read Question get the new text.
  Result(false);
}

}  // namespace services
