/*
 * Gives the shared app-file path logic the mediation file's name, without its extension.
 */
#pragma once
#include "plexa/AbstractAppFileLoadPath.h"

namespace plexa {

/// P/C/AppsInfo/B/MediationData.json.
class MediationDataLoadPath : public AbstractAppFileLoadPath {
 public:
  std::string _fileName() const override { return "MediationData"; }
};

}  // namespace plexa
