/*
 * Keeps a single per-run flag that starts as true. Full and limited consent both set it, opting
 * out clears it, and the last such call wins. The first two functions accept their calls without
 * changing anything.
 */
#include "core/DataPrivacyOptInFlow.h"

#include "engine/RunLocal.h"

namespace core {
namespace {
engine::RunLocal<bool> g_enabled{true};
}

void DataPrivacyOptInFlow::InitStepOne() {}
void DataPrivacyOptInFlow::EnableAnonymizingData() {}
void DataPrivacyOptInFlow::UserHasOptedIntoDataCollection_LetsResumeAnalyticsInitialization() { *g_enabled = true; }
void DataPrivacyOptInFlow::UserHasOptedIntoLimitedDataCollection_LetsResumeAnalyticsInitialization() {
  *g_enabled = true;
}
void DataPrivacyOptInFlow::UserHasOptedOutOfAllDataCollection() { DisableAnalyticsCompletely(); }
void DataPrivacyOptInFlow::DisableAnalyticsCompletely() { *g_enabled = false; }
bool DataPrivacyOptInFlow::EngineAnalyticsEnabled() { return *g_enabled; }

}  // namespace core
