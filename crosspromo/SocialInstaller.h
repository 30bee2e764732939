#pragma once

namespace di {
class Container;
}

namespace plexa::crosspromo {

/// The services SDK's social step: the video channel.
class SocialInstaller {
 public:
  static void InstallBindings(di::Container& c);

 private:
  static void InstallYoutube(di::Container& c);
};

}  // namespace plexa::crosspromo
