/*
 * Binds the shared cross-promotion controller template to the featured data, its three ad kinds
 * and the featured network id, adding nothing but the inherited constructors.
 */
#pragma once
#include "crosspromo/BackFillController.h"

namespace plexa {

class FeaturedController : public AbstractCrosspromoController<FeaturedData, FeaturedBanner, FeaturedInterstitial,
                                                               FeaturedRewarded, MediationNetwork::CrosspromoFeatured> {
 public:
  using AbstractCrosspromoController::AbstractCrosspromoController;
};

}  // namespace plexa
