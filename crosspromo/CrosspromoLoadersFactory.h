#pragma once
#include <memory>

namespace di {
class Container;
}

namespace plexa {

class AppInfosLoader;
class ResourcesLoader;

/// Makes the load manager's two queues through the container, so they get their injections.
class CrosspromoLoadersFactory {
 public:
  void Inject(di::Container& c) { _container = &c; }
  std::unique_ptr<AppInfosLoader> CreateAppInfosLoader();
  std::unique_ptr<ResourcesLoader> CreateResourcesLoader();

 private:
  di::Container* _container = nullptr;
};

}  // namespace plexa
