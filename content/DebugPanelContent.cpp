/*
 * Builds the debug panel and the widgets its modules are made of, and registers them as templates
 * under the paths that the debug services define. BuildPanel creates the whole canvas in one pass:
 * first the parts that stay outside the panel root, then the root with its module list and module
 * view, then the modules. That order matters, because the modules receive pointers to the overlay
 * log and the FPS meter made earlier. Clicks reach the panel and the widgets through handlers that
 * hold raw pointers to those components.
 */
#include "content/DebugPanelContent.h"

#include <string>

#include "content/CanvasElements.h"
#include "canvas/Button.h"
#include "canvas/Canvas.h"
#include "canvas/Dropdown.h"
#include "canvas/Image.h"
#include "canvas/RectTransform.h"
#include "canvas/ScrollRect.h"
#include "canvas/Text.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "services/AnalyticsDebugModule.h"
#include "services/AppInfoDebugModule.h"
#include "services/CustomExampleModule.h"
#include "services/DebugBaseButton.h"
#include "services/DebugBaseDropDown.h"
#include "services/DebugFactory.h"
#include "services/DebugInstaller.h"
#include "services/DebugLabel.h"
#include "services/DebugModuleButton.h"
#include "services/DebugPanel.h"
#include "services/DebugSeparatorLabel.h"
#include "services/FpsMetre.h"
#include "services/PopupsDebugModule.h"
#include "services/ScenesDebugModule.h"
#include "services/SettingsDebugModule.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace canvas_elements;

// Canvas units of the panel's reference resolution.
constexpr Vector2 kReference{1280, 720};
constexpr float kLabelHeight = 32;
// Also the height of the drop-down template.
constexpr float kButtonHeight = 48;
constexpr float kModuleButtonHeight = 56;

// Places a ready-made button at a fixed spot and returns the widget, not its object, so that the
// caller can store it or give it an action with SetAction. The click handler is bound through the
// widget's own _bindings.
services::DebugBaseButton* BaseButton(const char* name, Transform* parent, Vector2 at, Vector2 size, const std::string& text) {
  auto* go = Element(name, parent, at, size);
  auto* widget = go->AddComponent<services::DebugBaseButton>();
  AddButton(go, widget->_bindings, [widget] { widget->Click(); });
  widget->_label = AddLabelChild(go, text);
  return widget;
}

// A viewport with a content rectangle stacking its children from the top.
canvas::ScrollRect* ScrollView(GameObject* go) {
  // The size is read from the object's RectTransform, so the object must already have one with its
  // final size; a later resize does not reach the content made here.
  auto* scroll = go->AddComponent<canvas::ScrollRect>();
  const Vector2 size = go->GetComponent<canvas::RectTransform>()->size;
  // The content hangs from the viewport's top-left corner. For the 200 by 640 module list that
  // corner is (-100, 320), and the content starts 200 wide with no height.
  auto* content = Element("Content", &go->transform(), {-size.x / 2, size.y / 2}, {size.x, 0}, {0, 1});
  content->AddComponent<canvas::VerticalStack>();
  scroll->content = content->GetComponent<canvas::RectTransform>();
  return scroll;
}

// The view and its scroll rectangle share one object, while the text sits inside the scrolled
// content. The label has the view's fixed width, so wrapping keeps long entries within it.
services::AnalyticsLogView* LogView(const char* name, Transform* parent, Vector2 at, Vector2 size) {
  auto* go = Element(name, parent, at, size);
  auto* view = go->AddComponent<services::AnalyticsLogView>();
  view->_scrollRect = ScrollView(go);
  auto* label = Element("Log", &view->_scrollRect->content->transform(), {}, {size.x, 0}, {0, 1});
  view->_logLabel = AddText(label, "", 14);
  view->_logLabel->wrap = true;
  return view;
}

GameObject* BuildPanel(Transform* parent) {
  auto* root = GameObject::Create("DebugPanel", parent);
  // Positions are measured from the centre of the 1280 by 720 reference: x runs from -640 to 640
  // and y from -360 at the bottom to 360 at the top. The open button at (-590, -330) is 90 by 40,
  // which leaves 5 units to the left edge and 10 to the bottom.
  root->AddComponent<canvas::CanvasScaler>()->referenceResolution = kReference;
  root->AddComponent<canvas::Canvas>()->sortingOrder = 1000;
  auto* panel = root->AddComponent<services::DebugPanel>();

  // Closed: a small button at the bottom left opens the panel.
  auto* open = Element("DebugPanelOpenButton", &root->transform(), {-kReference.x / 2 + 50, -kReference.y / 2 + 30}, {90, 40});
  AddButton(open, panel->_bindings, [panel] { panel->SetState(true); });
  AddLabelChild(open, "Debug");
  panel->_openButton = open;

  // Shown with the panel closed too: the per-scene actions, the overlay log and the FPS meter.
  auto* actions = Element("GameActions", &root->transform(), {kReference.x / 2 - 90, 0}, {160, 0}, {0.5f, 1});
  // With its pivot at the top centre, the column keeps its top edge at mid-height and grows
  // downward as actions are added.
  actions->AddComponent<canvas::VerticalStack>()->fitHeight = true;
  panel->_gameActions = actions->AddComponent<services::DebugGameActions>();

  // Centred at (0, 180) and 640 by 360 in size, the overlay covers the upper half of the screen
  // between x = -320 and 320.
  auto* overlay = Element("Overlay", &root->transform(), {0, kReference.y / 4}, {kReference.x / 2, kReference.y / 2});
  auto* overlayBg = AddImage(overlay, engine::Color::white(), false);
  auto* overlayLog = LogView("OverlayLog", &overlay->transform(), {}, {kReference.x / 2, kReference.y / 2});
  overlay->SetActive(true);
  // Only the log is switched off; the overlay object and its background image stay active. The
  // analytics module gets the log and the image as separate pointers further down.
  overlayLog->gameObject().SetActive(false);

  auto* fps = Element("FpsMetre", &root->transform(), {-kReference.x / 2 + 100, kReference.y / 2 - 20}, {200, 30});
  auto* metre = fps->AddComponent<services::FpsMetre>();
  metre->_label = AddText(fps, "");
  // The meter starts hidden. The settings module receives a pointer to it below.
  fps->SetActive(false);

  // Open: the module list on the left, the module view beside it.
  auto* panelRoot = Element("Root", &root->transform(), {}, kReference);
  AddImage(panelRoot, {0, 0, 0, 0.6f});
  panel->_panelRoot = panelRoot;
  // Below the top corner, which the hidden tester buttons keep.
  auto* close = Element("DebugPanelCloseButton", &panelRoot->transform(), {kReference.x / 2 - 50, kReference.y / 2 - 80}, {90, 40});
  AddButton(close, panel->_bindings, [panel] { panel->SetState(false); });
  AddLabelChild(close, "Close");

  // The list spans x from -630 to -430 and the module view from -360 to 580. Both are 640 high and
  // centred at y = -20, so their edges line up; change the two together.
  auto* list = Element("ModulesList", &panelRoot->transform(), {-kReference.x / 2 + 110, -20}, {200, kReference.y - 80});
  // The list object reaches the scroll rectangle through this builder, so all three are linked
  // here.
  auto* listBuilder = list->AddComponent<services::ScrollRectBuilder>();
  listBuilder->_scrollRect = ScrollView(list);
  panel->_modulesListScrollableObject = list->AddComponent<services::ModulesListScrollableObject>();
  panel->_modulesListScrollableObject->_scrollRectBuilder = listBuilder;

  auto* viewGo = Element("ModuleView", &panelRoot->transform(), {110, -20}, {kReference.x - 340, kReference.y - 80});
  auto* view = viewGo->AddComponent<services::DebugModuleView>();
  // Relative to the view the title is at y = 340, which is 320 on the panel. Being 30 high, it
  // starts at 305, just above the view's top edge at 300.
  auto* title = Element("Title", &viewGo->transform(), {0, (kReference.y - 80) / 2 + 20}, {kReference.x - 340, 30});
  view->_moduleTitleLabel = AddText(title, "", 22);
  auto* scroll = Element("Scroll", &viewGo->transform(), {}, {kReference.x - 340, kReference.y - 80});
  view->_scrollRectBuilder = scroll->AddComponent<services::ScrollRectBuilder>();
  view->_scrollRectBuilder->_scrollRect = ScrollView(scroll);
  panel->_moduleView = view;
  // Kept in the panel's own field instead of being registered under a path. Each use makes a
  // holder as wide as the view, pivoted at the top left, whose height follows its stacked
  // children.
  panel->_moduleTemplate = engine::Template{"ModuleParent", [](Transform* p) {
                                              auto* go = Element("ModuleParent", p, {}, {kReference.x - 340, 0}, {0, 1});
                                              go->AddComponent<canvas::VerticalStack>()->fitHeight = true;
                                              return go;
                                            }};

  // The modules, in button order.
  auto* modules = GameObject::Create("Modules", &panelRoot->transform());
  panel->_modules.emplace_back(GameObject::Create("AppInfo", &modules->transform())->AddComponent<services::AppInfoDebugModule>());

  auto* analytics = GameObject::Create("Analytics", &modules->transform())->AddComponent<services::AnalyticsDebugModule>();
  panel->_modules.emplace_back(analytics);
  // The same log view also goes into the overlay settings below; both pointers have to name one
  // view, or the log written to and the log shown could differ.
  analytics->_commonAnalyticsLogView = overlayLog;
  analytics->_debugPanelAnalyticsLogView = LogView("AnalyticsLog", &panelRoot->transform(), {110, -60}, {kReference.x - 340, kReference.y - 200});
  // This second log belongs to the panel root, so it disappears with the panel even after it has
  // been switched on.
  analytics->_debugPanelAnalyticsLogView->gameObject().SetActive(false);
  auto* filters = GameObject::Create("Filters", &panelRoot->transform());
  // The first filter is centred at -310 and the next at -150: a step of 160 for buttons 150 wide
  // leaves a gap of 10.
  float x = -kReference.x / 2 + 330;
  // One button is added per tag, in the order of AnalyticsTags, so a button's index is also the
  // index of its tag.
  for (const std::string& tag : services::FiltersSettings::AnalyticsTags) {
    const std::string name = "Filter " + tag;
    analytics->_filtersSettings._filterButtons.emplace_back(
        BaseButton(name.c_str(), &filters->transform(), {x, kReference.y / 2 - 30}, {150, 36}, name));
    x += 160;
  }
  // Taken by reference, because the assignments below must land in the module's own settings and
  // not in a copy.
  auto& overlaySettings = analytics->_overlaySettings;
  overlaySettings._commonAnalyticsLogView = overlayLog;
  overlaySettings._overlayBg = overlayBg;
  auto* overlayControls = GameObject::Create("OverlayControls", &panelRoot->transform());
  // One row along the bottom, at y = -330. The minus button spans x from 125 to 175, the alpha
  // label 180 to 240 and the plus button 245 to 295, so widening one means moving its neighbours.
  const float controlsY = -kReference.y / 2 + 30;
  overlaySettings._button = BaseButton("LogOverlayButton", &overlayControls->transform(), {0, controlsY}, {220, 40}, "Log overlay");
  auto* dec = BaseButton("AlphaDecButton", &overlayControls->transform(), {150, controlsY}, {50, 40}, "-");
  // The action goes through the module, not through the local settings reference; the captured
  // module pointer is what the handler uses after this function has returned.
  dec->SetAction([analytics] { analytics->OverlayDecAlpha(); });
  overlaySettings._alphaLabel = AddText(Element("AlphaLabel", &overlayControls->transform(), {210, controlsY}, {60, 40}), "");
  auto* inc = BaseButton("AlphaIncButton", &overlayControls->transform(), {270, controlsY}, {50, 40}, "+");
  inc->SetAction([analytics] { analytics->OverlayIncAlpha(); });

  panel->_modules.emplace_back(GameObject::Create("Popups", &modules->transform())->AddComponent<services::PopupsDebugModule>());
  panel->_modules.emplace_back(GameObject::Create("Scenes", &modules->transform())->AddComponent<services::ScenesDebugModule>());
  auto* settings = GameObject::Create("Settings", &modules->transform())->AddComponent<services::SettingsDebugModule>();
  // The meter hangs from the canvas root, not from the panel root, so it can remain visible once
  // the panel is closed.
  settings->fpsMetre = metre;
  panel->_modules.emplace_back(settings);

  auto* example = GameObject::Create("Example", &modules->transform())->AddComponent<services::CustomExampleModule>();
  example->_label = AddText(Element("ExampleValue", &example->gameObject().transform(), {}, {100, 30}), "");
  panel->_modules.emplace_back(example);
  // Done last, with everything wired: the panel starts closed. The open button lies outside this
  // root and stays reachable.
  panelRoot->SetActive(false);
  return root;
}

// The widget templates from here on sit at position zero with a top-left pivot, which suits a
// vertical stack that places them. Their texts start empty and are filled in after creation.
GameObject* BuildLabel(Transform* parent) {
  auto* go = Element("DebugLabel", parent, {}, {600, kLabelHeight}, {0, 1});
  go->AddComponent<services::DebugLabel>()->_label = AddText(go, "");
  return go;
}

GameObject* BuildSeparator(Transform* parent) {
  auto* go = Element("DebugSeparatorLabel", parent, {}, {600, kLabelHeight}, {0, 1});
  go->AddComponent<services::DebugSeparatorLabel>()->_label = AddText(go, "");
  return go;
}

GameObject* BuildModuleButton(Transform* parent) {
  auto* go = Element("DebugModuleButton", parent, {}, {190, kModuleButtonHeight}, {0, 1});
  auto* widget = go->AddComponent<services::DebugModuleButton>();
  AddButton(go, widget->_bindings, [widget] { widget->Click(); });
  // No image is added explicitly in this function: the one fetched here comes from the helper
  // calls above, so this line has to follow them.
  widget->_image = go->GetComponent<canvas::Image>();
  widget->_label = AddLabelChild(go, "");
  return go;
}

// The stackable counterpart of BaseButton: the same widget and click wiring, but with a fixed
// size, a top-left pivot and no text yet.
GameObject* BuildBaseButton(Transform* parent) {
  auto* go = Element("DebugBaseButton", parent, {}, {300, kButtonHeight}, {0, 1});
  auto* widget = go->AddComponent<services::DebugBaseButton>();
  AddButton(go, widget->_bindings, [widget] { widget->Click(); });
  widget->_label = AddLabelChild(go, "");
  return go;
}

GameObject* BuildDropDown(Transform* parent) {
  auto* go = Element("DebugBaseDropDown", parent, {}, {300, kButtonHeight}, {0, 1});
  // Added directly, since this widget does not go through AddButton.
  AddImage(go, engine::Color::white());
  auto* widget = go->AddComponent<services::DebugBaseDropDown>();
  widget->_dropdown = go->AddComponent<canvas::Dropdown>();
  return go;
}

}  // namespace

// The keys are the services' own constants, so a lookup by the same constant finds the builder.
// The names inside the templates are separate from those paths.
void RegisterDebugPanelContent() {
  engine::Templates::Register(services::DebugInstaller::DefaultPanelPrefabResourcesPath, engine::Template{"DebugPanel", BuildPanel});
  engine::Templates::Register(services::DebugFactory::LabelResourcesPath, engine::Template{"DebugLabel", BuildLabel});
  engine::Templates::Register(services::DebugFactory::SeparatorResourcesPath,
                              engine::Template{"DebugSeparatorLabel", BuildSeparator});
  engine::Templates::Register(services::DebugFactory::ModuleButtonResourcesPath,
                              engine::Template{"DebugModuleButton", BuildModuleButton});
  engine::Templates::Register(services::DebugFactory::BaseButtonResourcesPath,
                              engine::Template{"DebugBaseButton", BuildBaseButton});
  engine::Templates::Register(services::DebugFactory::BaseDropDownResourcesPath,
                              engine::Template{"DebugBaseDropDown", BuildDropDown});
}

}  // namespace content
