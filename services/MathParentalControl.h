#pragma once
#include <string>
#include <vector>

#include "services/AbstractParentalControl.h"

namespace services {

/// The math gate: answer a small sum with one digit.
class MathParentalControl : public AbstractParentalControl {
 public:
  class MathQuestion {
   public:
    MathQuestion(std::string question, int answer) : _question(std::move(question)), _answer(answer) {}
    const std::string& Question() const { return _question; }
    int Answer() const { return _answer; }

   private:
    std::string _question;
    int _answer;
  };

  MathParentalControl();

  /// The current question's text; empty before the first preparation.
  std::string Question() const override;
  /// A right answer passes; a wrong one draws another question (never the same) and fails.
  void PickNumber(int number);
  /// The table's question objects (the gate's fixed table).
  const std::vector<MathQuestion>& Questions() const { return _questions; }
  const MathQuestion* CurrentQuestion() const { return _currentQuestion; }

 protected:
  void PrepareToControl() override;

 private:
  std::vector<MathQuestion> _questions;
  const MathQuestion* _currentQuestion = nullptr;
};

}  // namespace services
