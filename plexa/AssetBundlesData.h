#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plexa/AbstractPlexaData.h"

// Records of the asset-bundle file (P/C/AppsInfo/B/Resources/AssetBundles/AssetBundlesData.json);
// `AssetBundleData` is also the row of the built-in graphics table.
namespace plexa {

struct AssetBundleData {
  /// Part of the graphics bundle's URL.
  int32_t Version = 0;
  /// Part of the URL and the key of the bundle cache.
  std::optional<std::string> Name;
  /// 128-bit hash as 32 hex digits; with `Name` it identifies the cached copy.
  std::optional<std::string> Hash;
  /// Checked after download.
  uint32_t Crc = 0;

  AssetBundleData() = default;
  AssetBundleData(std::string name, std::string hash, uint32_t crc)
      : Name(std::move(name)), Hash(std::move(hash)), Crc(crc) {}

  bool operator==(const AssetBundleData&) const = default;
  template <class F>
  static void Fields(F&& f) {
    f("Version", &AssetBundleData::Version);
    f("Name", &AssetBundleData::Name);
    f("Hash", &AssetBundleData::Hash);
    f("Crc", &AssetBundleData::Crc);
  }
};

struct AssetBundlesData : AbstractPlexaData {
  /// One per language; `Name` is the language code.
  std::optional<std::vector<AssetBundleData>> VoicesBundles;
  /// Not used for loading: the graphics bundle comes from the built-in table.
  std::optional<std::vector<AssetBundleData>> HdGraphicsBundles;

  bool operator==(const AssetBundlesData&) const = default;
  template <class F>
  static void Fields(F&& f) {
    f("VoicesBundles", &AssetBundlesData::VoicesBundles);
    f("HdGraphicsBundles", &AssetBundlesData::HdGraphicsBundles);
  }
};

}  // namespace plexa
