#pragma once
#include <memory>

#include "plexa/BackFillData.h"
#include "plexa/FeaturedData.h"
#include "plexa/IconData.h"

namespace plexa {

/// The data holder's group of the three cross-promotion kinds; never a file.
struct CrosspromoData {
  std::shared_ptr<const plexa::BackFillData> BackFillData;
  std::shared_ptr<const plexa::FeaturedData> FeaturedData;
  std::shared_ptr<const plexa::IconData> IconData;
};

}  // namespace plexa
