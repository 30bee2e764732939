#pragma once
#include <string>

namespace di {
class Container;
}
namespace engine {
class Transform;
struct Template;
}  // namespace engine

namespace services {

class DebugBaseButton;
class DebugBaseDropDown;
class DebugLabel;
class DebugModuleButton;
class DebugSeparatorLabel;

/// Makes the debug panel's widgets from their templates. Labels are plain copies; buttons
/// and drop-downs are copied through the container, so their services are filled in.
class DebugFactory {
 public:
  static constexpr const char* LabelResourcesPath = "DebugPanel/Objects/Labels/DebugLabel";
  static constexpr const char* SeparatorResourcesPath = "DebugPanel/Objects/Labels/DebugSeparatorLabel";
  static constexpr const char* ModuleButtonResourcesPath = "DebugPanel/Objects/Buttons/DebugModuleButton";
  static constexpr const char* BaseButtonResourcesPath = "DebugPanel/Objects/Buttons/DebugBaseButton";
  static constexpr const char* BaseDropDownResourcesPath = "DebugPanel/Objects/Buttons/DebugBaseDropDown";

  void Inject(di::Container& c) { _diContainer = &c; }

  /// Null when the widget's template is missing.
  DebugLabel* CreateLabel(const std::string& title, const std::string& text);
  DebugSeparatorLabel* CreateSeparator(const std::string& title);
  DebugModuleButton* CreateModuleButton();
  DebugBaseButton* CreateBaseButton();
  DebugBaseDropDown* CreateBaseDropDown();

 private:
  template <class T>
  T* CreateInjected(const char* path);

  di::Container* _diContainer = nullptr;
  const engine::Template* _labelTemplate = nullptr;
  const engine::Template* _separatorTemplate = nullptr;
};

}  // namespace services
