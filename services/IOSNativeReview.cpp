/*
 * Logs an error in place of showing a review.
 */
#include "services/IOSNativeReview.h"

#include "engine/Log.h"

namespace services {

void IOSNativeReview::Show() { engine::Log::Error("Call ios native review in non-ios thing"); }

}  // namespace services
