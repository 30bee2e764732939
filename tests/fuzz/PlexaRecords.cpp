// The services SDK's remote records: any bytes read as any record either fail cleanly or give a
// record that writes out and reads back the same.
#include <cstdlib>

#include "FuzzSupport.h"
#include "plexa/AppInfoData.h"
#include "plexa/AssetBundlesData.h"
#include "plexa/BackFillData.h"
#include "plexa/FeaturedData.h"
#include "plexa/IconData.h"
#include "plexa/MediationData.h"
#include "plexa/MonetizationData.h"
#include "plexa/PlexaJson.h"

namespace {

template <class T>
void ReadAs(std::string_view text) {
  std::string error;
  auto record = plexa::PlexaJson::Read<T>(text, &error);
  if (!record) return;
  const std::string written = plexa::PlexaJson::Write(*record);
  auto again = plexa::PlexaJson::Read<T>(written, &error);
  if (!again || plexa::PlexaJson::Write(*again) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  ReadAs<plexa::AppInfoData>(text);
  ReadAs<plexa::AssetBundlesData>(text);
  ReadAs<plexa::BackFillData>(text);
  ReadAs<plexa::FeaturedData>(text);
  ReadAs<plexa::IconData>(text);
  ReadAs<plexa::MediationData>(text);
  ReadAs<plexa::MonetizationData>(text);
  return 0;
}
