/*
 * Supplies only the file name; the base class adds the folders and extension.
 */
#pragma once
#include "plexa/AbstractCrosspromoLoadPath.h"

namespace plexa {

class CrosspromoBackFillLoadPath : public AbstractCrosspromoLoadPath {
 public:
  std::string _fileName() const override { return "CrosspromoBackFill"; }
};

}  // namespace plexa
