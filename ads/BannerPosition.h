#pragma once

namespace ads {

/// Where a banner sits on the screen.
enum class BannerPosition { Top = 0, Bottom = 1 };

}  // namespace ads
