#pragma once

namespace plexa {

class FeaturedController {};

}  // namespace plexa
