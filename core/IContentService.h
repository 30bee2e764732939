#pragma once
#include "engine/Event.h"

namespace core {

/// The build's kind; fixed when the app is built.
enum class BuildType { Freemium = 0, Premium = 1, AdsOnly = 2 };

/// The app-wide content-access switch: which build this is, whether all content is open and
/// whether ads may be shown. Read the answers at every use; an implementation may change them
/// while the app runs and then raises the matching event.
class IContentService {
 public:
  virtual ~IContentService() = default;

  /// All content has just become open.
  virtual engine::Sink<> OnUnlockAll() = 0;
  /// Ads have just been switched off.
  virtual engine::Sink<> OnAdsDisabled() = 0;

  virtual core::BuildType BuildType() const = 0;
  virtual bool IsUnlockAll() const = 0;
  virtual bool AdsEnabled() const = 0;
};

}  // namespace core
