/*
 * Drives one zone's button on the test screen by polling the zone every frame, so colour and label
 * follow its state without any events. A click either hands a loaded zone to the test suite
 * controller or starts a load on the zone itself. Init has to supply the zone first; until then
 * both Click and Update do nothing.
 */
#include "ads/mediation/MediationTestSuiteAdsZoneButton.h"

#include "ads/mediation/IAdsZone.h"
#include "ads/mediation/MediationController.h"
#include "ads/mediation/MediationTestSuiteController.h"
#include "canvas/Image.h"
#include "canvas/Text.h"
#include "di/Container.h"
#include "plexa/PlexaEnum.h"

namespace ads::mediation {

void MediationTestSuiteAdsZoneButton::Inject(di::Container& c) {
  _testSuiteController = c.TryResolve<MediationTestSuiteController>();
  _mediationController = c.TryResolve<MediationController>();
}

void MediationTestSuiteAdsZoneButton::Click() {
  IAdsZone* zone = _adsZone.get();
  // A click during a load is ignored, so one load cannot be started on top of another.
  if (!zone || zone->IsLoadingInProgress()) return;
  if (zone->IsLoaded()) {
    if (_testSuiteController) _testSuiteController->ShowZone(zone);
    return;
  }
  // A load by hand stops the automatic waterfall until the tester restarts it.
  if (_mediationController && _mediationController->WaterfallState()) _mediationController->SetWaterfallState(false);
  zone->Load();
}

void MediationTestSuiteAdsZoneButton::Update() {
  IAdsZone* zone = _adsZone.get();
  if (!zone) return;
  // Loaded is tested before loading, so a zone reporting both gets the loaded colour.
  if (canvas::Image* image = _image.get())
    image->color = zone->IsLoaded() ? LoadedColor : zone->IsLoadingInProgress() ? LoadingColor : NotLoadedColor;
  if (canvas::Text* label = _label.get()) {
    const bool current = _testSuiteController && _testSuiteController->IsThisCurrentBanner(*zone);
    // The size tag covers the network name and the "(*)" mark of the banner on screen; the zone id
    // goes on the next line at the label's own size.
    label->text = "<size=36>" + std::string(plexa::EnumName(zone->ZoneData().Network)) + (current ? "(*)" : "") +
                  "</size>\n" + zone->ZoneData().ZoneId;
  }
}

}  // namespace ads::mediation
