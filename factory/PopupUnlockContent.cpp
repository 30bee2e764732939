/*
 * Picks the item that opens at the current progress count and places its display in the popup.
 * Injection fetches the four catalogues; on show they are asked in a fixed order, and the id found
 * is matched against the marker components of the display objects.
 */
#include "factory/PopupUnlockContent.h"

#include <string>

#include "core/CakeCount.h"
#include "di/Container.h"
#include "engine/Log.h"
#include "factory/ColorsConfigHolder.h"
#include "factory/ColorsId.h"
#include "factory/DecorsConfigHolder.h"
#include "factory/DecorsId.h"
#include "factory/FactoryGameConroller.h"
#include "factory/FormsConfigHolder.h"
#include "factory/FormsId.h"
#include "factory/StrewsConfigHolder.h"
#include "factory/StrewsId.h"
#include "plexa/ICrosspromoIconButton.h"
#include "ui/SoundManager.h"

namespace factory {

namespace {

// One overloaded name for the four markers' getters lets Find be a single template.
FactoryColorsId IdOf(const ColorsId& m) { return m.ColorId(); }
FactoryDecorsId IdOf(const DecorsId& m) { return m.DecorId(); }
FactoryFormsId IdOf(const FormsId& m) { return m.FormId(); }
FactoryStrewsId IdOf(const StrewsId& m) { return m.StrewId(); }

}  // namespace

void PopupUnlockContent::Inject(di::Container& c) {
  PopupScreenWindow::Inject(c);
  // The catalogues are optional: a null one makes GetContentForUnlock pass over its kind.
  _colorsConfig = c.TryResolve<ColorsConfigHolder>();
  _decorsConfig = c.TryResolve<DecorsConfigHolder>();
  _formsConfig = c.TryResolve<FormsConfigHolder>();
  _strewsConfig = c.TryResolve<StrewsConfigHolder>();
}

// Empty references and objects with another kind of marker are skipped, and the first match in
// list order wins.
template <class Marker, class Id>
engine::GameObject* PopupUnlockContent::Find(Id id) const {
  for (const auto& content : _contentForUnlock)
    if (engine::GameObject* go = content.get())
      if (const Marker* marker = go->GetComponent<Marker>(); marker && IdOf(*marker) == id) return go;
  engine::Log::Warning("The unlock popup has no display for item " + std::to_string(static_cast<int>(id)));
  return nullptr;
}

// The first kind with an opening item settles the result, even if Find then has no display for it.
// When a colour and a form both open at 3, the colour is looked up and the form is not.
engine::GameObject* PopupUnlockContent::GetContentForUnlock(int cycleNumber) const {
  if (_colorsConfig)
    if (auto id = _colorsConfig->ToUnlock(cycleNumber); id != FactoryColorsId::none) return Find<ColorsId>(id);
  if (_decorsConfig)
    if (auto id = _decorsConfig->ToUnlock(cycleNumber); id != FactoryDecorsId::none) return Find<DecorsId>(id);
  if (_formsConfig)
    if (auto id = _formsConfig->ToUnlock(cycleNumber); id != FactoryFormsId::none) return Find<FormsId>(id);
  if (_strewsConfig)
    if (auto id = _strewsConfig->ToUnlock(cycleNumber); id != FactoryStrewsId::none) return Find<StrewsId>(id);
  engine::Log::Warning("Nothing opens at progress " + std::to_string(cycleNumber) + "; the unlock popup shows no item");
  return nullptr;
}

void PopupUnlockContent::OnShow(Action callback) {
  PopupScreenWindow::OnShow(std::move(callback));
  if (FactoryGameConroller::CompleteGamesCount() >= FactoryGameConroller::StartCrossPromoCycle)
    if (auto* icon = dynamic_cast<plexa::ICrosspromoIconButton*>(_crosspromoIconButton.get())) icon->CheckForShow();
  if (_soundManager) _soundManager->PlayVoice(GiftVoice, "", {}, {});
  engine::GameObject* content = GetContentForUnlock(core::CakeCount::Value());
  engine::GameObject* parent = _parentForUnlocked.get();
  // The voice line has been requested by now, so a popup without a display still speaks; Shown()
  // then stays null.
  if (!content || !parent) return;
  // Parented before it is activated, so the display is in its place when it is switched on.
  content->transform().SetParent(&parent->transform(), false);
  content->SetActive(true);
  _shown = content;
}

}  // namespace factory
