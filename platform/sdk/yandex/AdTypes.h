#pragma once
#include <string>

// The small value types of the Yandex stand-in.
namespace sdk::yandex {

/// A banner size in density-independent pixels.
struct AdSize {
  int Width = 0;
  int Height = 0;
  static const AdSize BANNER_320x50;
  bool operator==(const AdSize&) const = default;
};
inline const AdSize AdSize::BANNER_320x50{320, 50};

enum class AdPosition { TopCenter, BottomCenter };

/// One ad request; this network's requests carry nothing.
class AdRequest {
 public:
  class Builder {
   public:
    AdRequest Build() const { return AdRequest(); }
  };
};

struct AdFailureEventArgs {
  std::string Message;
};

struct Reward {
  int amount = 0;
  std::string type;
};

}  // namespace sdk::yandex
