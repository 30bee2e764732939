/*
 * Gives the load path its file name, which the loader also uses in its trace lines.
 */
#pragma once
#include "plexa/AbstractAppFileLoadPath.h"

namespace plexa {

/// P/C/AppsInfo/B/AppInfo.json.
class AppInfoLoadPath : public AbstractAppFileLoadPath {
 public:
  std::string _fileName() const override { return "AppInfo"; }
};

}  // namespace plexa
