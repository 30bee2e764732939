/*
 * Builds the unlock popup: a window with its buttons and an empty place for the unlocked item,
 * plus a store of hidden displays made from four config tables. Each display carries a marker
 * component with its row's id, which tells displays of one kind apart. The popup's list holds the
 * displays of all four kinds together, in the order of the AddDisplays calls.
 */
#include "content/UnlockContentPopup.h"

#include <string>

#include "content/ContentObjects.h"
#include "content/CrosspromoContent.h"
#include "content/PopupContent.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "factory/ColorsConfigHolder.h"
#include "factory/ColorsId.h"
#include "factory/DecorsConfigHolder.h"
#include "factory/DecorsId.h"
#include "factory/EnumNames.h"
#include "factory/FormsConfigHolder.h"
#include "factory/FormsId.h"
#include "factory/PopupUnlockContent.h"
#include "factory/StrewsConfigHolder.h"
#include "factory/StrewsId.h"
#include "kit/Sprite.h"
#include "crosspromo/BaseCrosspromoIconButton.h"
#include "ui/PopupType.h"

namespace content {

namespace {

using engine::GameObject;

/// One display per row that opens after step 0, tagged with its id, kept off until shown.
template <class Holder, class Marker, class Set>
void AddDisplays(factory::PopupUnlockContent& popup, GameObject& store, const char* kind, Set set) {
  auto holder = engine::Resources::LoadAsset<Holder>(Holder::ResourcePath);
  // Without its config a kind simply adds no displays; the popup is still built with the others.
  if (!holder) return;
  for (const auto& row : holder->Rows()) {
    // A row at 0 or below is open from the start and never needs unlocking; a row at 3, say, gets
    // a display.
    if (row.OpenOnCycle() <= 0) continue;
    // The name joins kind and id name, as in "Color_" followed by the enum's name, which keeps
    // kinds apart in the tree.
    GameObject* display = MakeObject(std::string(kind) + "_" + std::string(factory::EnumName(row.Id())), &store.transform());
    MakeSprite("Icon", &display->transform());
    set(*display->AddComponent<Marker>(), row.Id());
    // Switched off only after the icon and the id are in place, so the display is complete
    // whenever it is turned on.
    display->SetActive(false);
    popup._contentForUnlock.emplace_back(display);
  }
}

GameObject* BuildUnlockContentPopup(engine::Transform* parent) {
  GameObject* root = MakeObject("PopupUnlockContent", parent);
  GameObject* window = MakeObject("Window", &root->transform());
  MakeSprite("WindowBack", &window->transform(), {0, 0, 0.1f});
  auto* popup = root->AddComponent<factory::PopupUnlockContent>();
  popup->_settings._popupType = ui::PopupType::window;
  popup->_window = window;
  popup->_isShowSound = true;
  popup->_isHideSound = true;
  popup->_closeButton = MakePopupCloseButton(&window->transform());
  popup->_closeButton->transform().SetLocalPosition({3.5f, 2.5f, -1});
  // Depth goes in steps: the back at 0.1, this place at -0.5, the two buttons at -1. Keep the
  // order, or the shown item may cover the buttons or sink behind the back.
  popup->_parentForUnlocked = MakeObject(kUnlockedPlaceName, &window->transform(), {0, 0, -0.5f});
  GameObject* icon = MakeWinPopupIconButton(window);
  icon->transform().SetLocalPosition({-3.5f, -2.5f, -1});
  popup->_crosspromoIconButton = icon->GetComponent<plexa::BaseCrosspromoIconButton>();
  // The store hangs on the root, not on the window, so the waiting displays stay apart from the
  // window's own content.
  GameObject* store = MakeObject("ContentForUnlock", &root->transform());
  // Each marker type names its id field differently, so every call passes a small setter for its
  // own field.
  AddDisplays<factory::ColorsConfigHolder, factory::ColorsId>(*popup, *store, "Color",
                                                              [](factory::ColorsId& m, auto id) { m._colorId = id; });
  AddDisplays<factory::DecorsConfigHolder, factory::DecorsId>(*popup, *store, "Decor",
                                                              [](factory::DecorsId& m, auto id) { m._decorId = id; });
  AddDisplays<factory::FormsConfigHolder, factory::FormsId>(*popup, *store, "Form",
                                                            [](factory::FormsId& m, auto id) { m._formId = id; });
  AddDisplays<factory::StrewsConfigHolder, factory::StrewsId>(*popup, *store, "Strew",
                                                              [](factory::StrewsId& m, auto id) { m._strewId = id; });
  return root;
}

}  // namespace

void RegisterUnlockContentPopup() {
  engine::Templates::Register(kUnlockContentPopupPath, engine::Template{"PopupUnlockContent", BuildUnlockContentPopup});
}

}  // namespace content
