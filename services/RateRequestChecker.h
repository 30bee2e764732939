#pragma once
#include <memory>

#include "core/IRateRequest.h"
#include "core/SerializedPrefsBool.h"
#include "core/SerializedPrefsInt.h"
#include "di/Lifecycle.h"

namespace di {
class Container;
}
namespace core {
class IContentService;
}

namespace services {

/// Whether the rate popup is due at the current progress count.
class RateRequestChecker : public core::IRateRequest {
 public:
  using Interfaces = di::Interfaces<core::IRateRequest>;
  static constexpr const char* LastShowOnCyclePrefsName = "Common.LastShowOnCycle";
  static constexpr const char* VoteRequestSuccessPlainName = "Common.RateRequestSuccess";

  void Inject(di::Container& c);

  /// Due at counts 2, 6 and every multiple of 10, once per count, until the player voted and
  /// never in a premium build. A true answer records the count.
  bool RequestAvailable() override;

  int LastShowOnCycle();
  void SetLastShowOnCycle(int value);
  bool VoteRequestSuccess();
  void SetVoteRequestSuccess(bool value);
  /// The voted flag's key: the Base64 of its plain name.
  static std::string VoteRequestSuccessKey();

 private:
  core::SerializedPrefsInt& LastShow();
  core::SerializedPrefsBool& Voted();

  core::IContentService* _contentService = nullptr;
  std::unique_ptr<core::SerializedPrefsInt> _lastShowOnCycle;
  std::unique_ptr<core::SerializedPrefsBool> _voteRequestSucccess;
};

}  // namespace services
