/*
 * Names the featured file; the inherited path methods insert that name into their formats.
 */
#pragma once
#include "plexa/AbstractCrosspromoLoadPath.h"

namespace plexa {

class CrosspromoFeaturedLoadPath : public AbstractCrosspromoLoadPath {
 public:
  std::string _fileName() const override { return "CrosspromoFeatured"; }
};

}  // namespace plexa
