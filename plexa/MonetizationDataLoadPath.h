/*
 * Gives the shared app-file path logic the monetisation file's name, without its extension.
 */
#pragma once
#include "plexa/AbstractAppFileLoadPath.h"

namespace plexa {

/// P/C/AppsInfo/B/MonetizationData.json.
class MonetizationDataLoadPath : public AbstractAppFileLoadPath {
 public:
  std::string _fileName() const override { return "MonetizationData"; }
};

}  // namespace plexa
