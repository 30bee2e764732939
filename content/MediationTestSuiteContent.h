#pragma once

namespace content {

/// The mediation test screen's template ("MediationTestSuiteController").
void RegisterMediationTestSuiteContent();

}  // namespace content
