/*
 * Builds the remote bundle addresses from the formats in Consts and checks records before they are
 * used. The order of each argument list has to match the numbered slots of its format. The
 * builders do not check their input, so the loader calls IsUsable first.
 */
#include "plexa/AssetBundles/AssetBundlesUtils.h"

#include <cctype>

#include "plexa/AbstractLoadPath.h"
#include "plexa/AssetBundles/Consts.h"
#include "plexa/FormatString.h"
#include "plexa/Utils.h"

namespace plexa::AssetBundles {

std::string AssetBundlesUtils::GetVoiceBundleUrl(Platform platform, const std::string& category,
                                                 const std::string& languageCode) {
  std::string voice = Consts::VoiceFolderName;
  // The address has "voice" where the constant has "Voice". The cast to unsigned char is needed
  // because tolower is undefined for negative char values.
  for (char& c : voice) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return FormatString(Consts::VoiceAssetBundleUrlFormat,
                      {AbstractLoadPath::PlatformName(platform), category, Utils::GetBundleId(), voice, languageCode});
}

std::string AssetBundlesUtils::GetHdGraphicsBundleUrl(Platform platform, const std::string& category,
                                                      const std::string& bundleName, int32_t version) {
  // The version is part of the last segment: name "hd" with version 3 ends in graphics/hd_3.
  return FormatString(Consts::HdGraphicsAssetBundleUrlFormat,
                      {AbstractLoadPath::PlatformName(platform), category, Utils::GetBundleId(),
                       bundleName + "_" + std::to_string(version)});
}

bool AssetBundlesUtils::IsUsable(const AssetBundleData& record) {
  if (!record.Name || !Utils::IsPlainName(*record.Name) || !record.Hash || record.Hash->size() != 32) return false;
  for (unsigned char c : *record.Hash)
    if (!std::isxdigit(c)) return false;
  return true;
}

}  // namespace plexa::AssetBundles
