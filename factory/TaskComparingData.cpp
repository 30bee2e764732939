/*
 * Keeps what was made in each phase and scores it against an order. The SetData overloads record
 * the results, and Compare then gives each step found in the order a share from 0 to 1 and returns
 * the mean. Single choices match wholly or not at all, while glaze and decor can match in part.
 */
#include "factory/TaskComparingData.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Log.h"
#include "factory/AppCommonData.h"
#include "factory/DoughColorStepData.h"
#include "factory/DoughFormStepData.h"
#include "factory/FillingStepData.h"
#include "factory/StepText.h"
#include "factory/StrewStepData.h"

namespace factory {

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

std::string ColorName(int id) { return factory::AppCommonData::ColorsDictionary().GetColorNameById(id); }
std::string FormName(int id) { return DescriptionOf(factory::AppCommonData::FormsDictionary().GetForm(id), id); }
std::string StrewName(int id) { return DescriptionOf(factory::AppCommonData::StrewDictionary().GetStrew(id), id); }

// One id test; release builds skip the check line and its look-ups.
float IdTerm(const char* label, int ordered, int made, std::string (*name)(int)) {
  const float term = ordered == made ? 1.0f : 0.0f;
  if (engine::Application::isDebugBuild())
    engine::Log::Info(std::string(label) + name(ordered) + "==" + name(made) + " - " + (term > 0 ? "1" : "0"));
  return term;
}
}  // namespace

// A later call for the same phase replaces the earlier id. Glaze and decor hold several ids and go
// through the list overload; here they are ignored, as is any other phase.
void TaskComparingData::SetData(FactoryGamePhase phase, int id) {
  switch (phase) {
    case FactoryGamePhase::doughColor:
      _doughColor = id;
      break;
    case FactoryGamePhase::doughForm:
      _doughForm = id;
      break;
    case FactoryGamePhase::filling:
      _filling = id;
      break;
    case FactoryGamePhase::strew:
      _strew = id;
      break;
    default:
      break;
  }
}

// The list replaces the stored one whole, so it must hold all layers or pieces, not just the
// newest.
void TaskComparingData::SetData(FactoryGamePhase phase, const std::vector<int>& ids) {
  if (phase == FactoryGamePhase::glaze) _glaze = ids;
  if (phase == FactoryGamePhase::decor) _decor = ids;
}

// Steps absent from the order count neither for nor against the score. With the form right, the
// filling wrong and one of two glaze layers right, the result is (1 + 0 + 0.5) / 3 = 0.5.
float TaskComparingData::Compare(const TaskData& task) const {
  int n = 0;
  float s = 0;
  if (auto* step = task.GetStepData<DoughColorStepData>(FactoryGamePhase::doughColor)) {
    ++n;
    s += IdTerm("Проверка цвет теста: ", step->ColorId, _doughColor, ColorName);
  }
  if (auto* step = task.GetStepData<DoughFormStepData>(FactoryGamePhase::doughForm)) {
    ++n;
    s += IdTerm("Проверка формы теста: ", step->FormId, _doughForm, FormName);
  }
  if (auto* step = task.GetStepData<FillingStepData>(FactoryGamePhase::filling)) {
    ++n;
    s += IdTerm("Проверка цвета начинки: ", step->ColorId, _filling, ColorName);
  }
  if (auto* step = task.GetStepData<StrewStepData>(FactoryGamePhase::strew)) {
    ++n;
    s += IdTerm("Проверка посыпки: ", step->StrewId, _strew, StrewName);
  }
  if (auto* step = task.GetStepData<GlazeStepData>(FactoryGamePhase::glaze)) {
    ++n;
    s += CompareGlaze(*step);
  }
  if (auto* step = task.GetStepData<DecorStepData>(FactoryGamePhase::decor)) {
    ++n;
    s += CompareDecor(*step);
  }
  // Generated orders always hold the form step; a hand-made one without typed steps scores 0.
  if (n == 0) return 0.0f;
  return Clamp01(s / static_cast<float>(n));
}

// Compares layer by layer, so position matters: ordered {3, 5} against made {5, 3} scores 0.
float TaskComparingData::CompareGlaze(const GlazeStepData& step) const {
  // A glaze step without a list (its form was missing from the table) orders no layers.
  static const std::vector<int> kNone;
  const std::vector<int>& ordered = step.ColorIds ? *step.ColorIds : kNone;
  // Dividing by the longer list makes surplus layers cost as much as missing ones: ordered {3, 5}
  // and made {3, 5, 1} give 2/3.
  const size_t m = std::max(ordered.size(), _glaze.size());
  // No layers ordered and none made is a full match; this also avoids dividing by zero.
  if (m == 0) return 1.0f;
  int matched = 0;
  for (size_t i = 0; i < std::min(ordered.size(), _glaze.size()); ++i) matched += ordered[i] == _glaze[i] ? 1 : 0;
  return Clamp01(static_cast<float>(matched) / static_cast<float>(m));
}

// Order of placing does not matter and surplus pieces cost nothing, as the divisor is the ordered
// count. Ordered {2, 2, 4} against made {4, 2, 7} matches one 2 and the 4, giving 2/3.
float TaskComparingData::CompareDecor(const DecorStepData& step) const {
  if (step.DecorIds.empty()) return 1.0f;
  // A copy, because matched pieces are struck from it while `_decor` has to stay whole for later
  // calls.
  std::vector<int> made = _decor;
  int matched = 0;
  for (int id : step.DecorIds)
    if (auto it = std::find(made.begin(), made.end(), id); it != made.end()) {
      ++matched;
      // A made piece can serve one ordered piece only; left in, a single 2 would satisfy both
      // ordered 2s.
      made.erase(it);
    }
  return Clamp01(static_cast<float>(matched) / static_cast<float>(step.DecorIds.size()));
}

// Forms, strews and decor pieces without a table row appear as bare ids.
std::string TaskComparingData::ToString() const {
  std::string glazes;
  for (int id : _glaze) glazes = glazes + ", " + ColorName(id);
  std::string decor;
  for (int id : _decor)
    decor = decor + ", " + DescriptionOf(factory::AppCommonData::DecorDictionary().GetDecor(id), id);
  return "_doughColor = " + ColorName(_doughColor) + "\n_doughForm = " + FormName(_doughForm) +
         "\n_filling = " + ColorName(_filling) + "\n_strew = " + StrewName(_strew) + "\nglazes = " + glazes +
         "\ndecor = " + decor;
}

}  // namespace factory
