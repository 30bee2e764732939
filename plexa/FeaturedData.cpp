/*
 * Derives the counter name from the enum's text, so `Banner` becomes "BANNER".
 */
#include "plexa/FeaturedData.h"

#include "plexa/PlexaJson.h"

namespace plexa {

std::string AdTypeSettingsData::AdvertismentType() const { return json_detail::Upper(EnumText(AdType)); }

}  // namespace plexa
