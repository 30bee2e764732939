/*
 * Derives the counter name from the enum's text, so `Small` becomes "SMALL".
 */
#include "plexa/IconData.h"

#include "plexa/PlexaJson.h"

namespace plexa {

std::string IconTypeSettingsData::AdvertismentType() const { return json_detail::Upper(EnumText(IconType)); }

}  // namespace plexa
