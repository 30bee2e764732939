/*
 * Names the icon file for the path methods inherited from the base.
 */
#pragma once
#include "plexa/AbstractCrosspromoLoadPath.h"

namespace plexa {

class CrosspromoIconLoadPath : public AbstractCrosspromoLoadPath {
 public:
  std::string _fileName() const override { return "CrosspromoIcon"; }
};

}  // namespace plexa
