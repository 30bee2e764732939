/*
 * Builds the version text and writes it to the label each time the object is enabled. Inject must
 * come first, since OnEnable reads the build type from the service; an unset label is skipped.
 */
#include "core/BuildVersionLabel.h"

#include "core/BuildVersionHolder.h"
#include "di/Container.h"
#include "engine/Application.h"

namespace core {

namespace {
// The letter comes from the type's name, not its number.
char BuildLetter(core::BuildType type) {
  switch (type) {
    case BuildType::Premium:
      return 'p';
    case BuildType::AdsOnly:
      return 'a';
    case BuildType::Freemium:
      break;
  }
  return 'f';
}
}  // namespace

void BuildVersionLabel::Inject(di::Container& c) { _contentService = &c.Resolve<IContentService>(); }

void BuildVersionLabel::OnEnable() {
  if (kit::Label* label = _textMesh.get()) label->text = VersionText(_contentService->BuildType());
}

std::string BuildVersionLabel::VersionText(core::BuildType type) {
  // App version 1.2, Freemium and build number 34 give "v1.2f(34)", or "v1.2f(34d)" in a debug
  // build.
  std::string text = "v" + engine::Application::version() + BuildLetter(type) + "(" + BuildVersionHolder::GetVersion();
  if (engine::Application::isDebugBuild()) text += "d";
  return text + ")";
}

}  // namespace core
