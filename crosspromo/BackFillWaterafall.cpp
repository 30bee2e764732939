/*
 * Picks the app to promote next, alternating between the main app and the list of other apps. Two
 * stored counters hold the position, so every call that reaches them moves the rotation on.
 */
#include "crosspromo/BackFillWaterafall.h"

#include <algorithm>

#include "plexa/FormatString.h"
#include "plexa/PlexaEnum.h"

namespace plexa {

namespace {
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

BackFillWaterafall::BackFillWaterafall(std::string bundleId, BackFillLocalizationData localizationData, AdType adType)
    : _bundleId(std::move(bundleId)),
      _localizationData(std::move(localizationData)),
      _mainAppCounter(FormatString(MainAppCounterFormat, {Upper(EnumText(adType))}), -1),
      _otherAppCounter(FormatString(OtherAppCounterFormat, {Upper(EnumText(adType))}), -1) {}

std::string BackFillWaterafall::GetNextApp() {
  const std::string main = _localizationData.MainApp.value_or("");
  static const std::vector<std::string> kNone;
  const std::vector<std::string>& others = _localizationData.OtherApps ? *_localizationData.OtherApps : kNone;
  // With no other apps the main app is the sole candidate; the result is empty when that is this
  // app itself.
  if (others.empty()) return _bundleId == main ? "" : main;
  if (_bundleId == main) return others.front();
  if (_bundleId == others.front()) return main;
  const int n = _mainAppCounter.Value() + 1;
  _mainAppCounter.Value(n);
  if (n % 2 == 0) return main;
  const auto at = std::find(others.begin(), others.end(), _bundleId);
  const int own = at == others.end() ? -1 : static_cast<int>(at - others.begin());
  int m = _otherAppCounter.Value() + 1;
  _otherAppCounter.Value(m);
  // Wraps before this app's own entry or the list's end. With others A, B, C, this app C and both
  // counters at -1, successive calls give main, A, main, B, main, A.
  if ((own >= 0 && m >= own) || m >= static_cast<int>(others.size())) {
    m = 0;
    _otherAppCounter.Value(m);
  }
  return others[static_cast<size_t>(m)];
}

}  // namespace plexa
