/*
 * Decides whether a rating request is due by checking the cake count against two stored values,
 * the last count that got a true answer and the voted flag. Each stored value is wrapped on first
 * use, through LastShow or Voted.
 */
#include "services/RateRequestChecker.h"

#include "core/CakeCount.h"
#include "core/IContentService.h"
#include "core/StringExtensions.h"
#include "di/Container.h"

namespace services {

void RateRequestChecker::Inject(di::Container& c) { _contentService = c.TryResolve<core::IContentService>(); }

std::string RateRequestChecker::VoteRequestSuccessKey() {
  return core::StringExtensions::EncryptToBase64(VoteRequestSuccessPlainName);
}

core::SerializedPrefsInt& RateRequestChecker::LastShow() {
  if (!_lastShowOnCycle) _lastShowOnCycle = std::make_unique<core::SerializedPrefsInt>(LastShowOnCyclePrefsName, 0);
  return *_lastShowOnCycle;
}

core::SerializedPrefsBool& RateRequestChecker::Voted() {
  if (!_voteRequestSucccess) _voteRequestSucccess = std::make_unique<core::SerializedPrefsBool>(VoteRequestSuccessKey(), false);
  return *_voteRequestSucccess;
}

int RateRequestChecker::LastShowOnCycle() { return LastShow().Value(); }
void RateRequestChecker::SetLastShowOnCycle(int value) { LastShow().Value(value); }
bool RateRequestChecker::VoteRequestSuccess() { return Voted().Value(); }
void RateRequestChecker::SetVoteRequestSuccess(bool value) { Voted().Value(value); }

bool RateRequestChecker::RequestAvailable() {
  const int count = core::CakeCount::Value();
  if (VoteRequestSuccess()) return false;
  if (_contentService && _contentService->BuildType() == core::BuildType::Premium) return false;
  // A true answer stores the count, so a second call at 6 answers false until the count moves on.
  if (count == LastShowOnCycle()) return false;
  // A count of 0 would pass here, as 0 % 10 is 0, but the stored default of 0 already stops it
  // above.
  if (!(count == 2 || count == 6 || count % 10 == 0)) return false;
  SetLastShowOnCycle(count);
  return true;
}

}  // namespace services
