#pragma once
#include <string>
#include <utility>
#include <vector>

// The small value types of the AdMob stand-in.
namespace sdk::admob {

/// A banner size the network serves.
enum class AdSize { Banner, Leaderboard, MediumRectangle };

enum class AdPosition { Top, Bottom };

/// What one ad request carries: the devices that get test ads.
class AdRequest {
 public:
  class Builder {
   public:
    Builder& AddTestDevice(std::string deviceId) {
      devices_.push_back(std::move(deviceId));
      return *this;
    }
    AdRequest Build() const { return AdRequest(devices_); }

   private:
    std::vector<std::string> devices_;
  };
  const std::vector<std::string>& TestDevices() const { return testDevices_; }

 private:
  explicit AdRequest(std::vector<std::string> devices) : testDevices_(std::move(devices)) {}
  std::vector<std::string> testDevices_;
};

struct AdError {
  std::string Message;
};

struct Reward {
  std::string Type;
  double Amount = 0;
};

struct InitializationStatus {};

}  // namespace sdk::admob
