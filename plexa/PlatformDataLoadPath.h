/*
 * Builds the address of the platform data file from the platform alone.
 */
#pragma once
#include "plexa/AbstractLoadPath.h"
#include "plexa/Consts.h"

namespace plexa {

/// P/PlatformData.json.
class PlatformDataLoadPath : public AbstractLoadPath {
 public:
  std::string _fileName() const override { return "PlatformData"; }
  // No separator stands before the last part, so the extension must bring its own dot.
  std::string _urlFormat() const override { return "{0}/{1}{2}"; }
  std::string GetUrl(Platform platform) const { return FormatUrl({PlatformName(platform), _fileName(), Consts::JsonExtension}); }
};

}  // namespace plexa
