#pragma once
#include "services/AbstractDebugModule.h"

namespace core {
class LevelChanger;
}

namespace services {

/// Loads any scene of the build.
class ScenesDebugModule : public AbstractDebugModule {
 public:
  void Inject(di::Container& c) override;
  std::string ModuleName() const override { return "Scenes"; }

 protected:
  void InitInner() override;

 private:
  core::LevelChanger* _levelChanger = nullptr;
};

}  // namespace services
