/*
 * Holds the fixed names that the bundle code puts into asset paths, remote addresses and resource
 * lookups. AssetBundlesUtils fills the numbered slots of the two address formats by position.
 */
#pragma once

namespace plexa::AssetBundles {

/// Names of the asset-bundle service: folders, the remote URL formats and the built-in table.
class Consts {
 public:
  static constexpr const char* AssetBundlesFolderName = "AssetBundles";
  static constexpr const char* AssetBundlesConfigName = "AssetBundlesData";
  static constexpr const char* ContentFolderName = "Content";
  // Fills slot 3 of the voice format, after conversion to lower case.
  static constexpr const char* VoiceFolderName = "Voice";
  static constexpr const char* GraphicPlatformsFolderName = "GraphicPlatforms";
  static constexpr const char* AssetBundleManifestExtension = ".manifest";
  static constexpr const char* VoiceAssetBundleUrlFormat = "{0}/{1}/AppsInfo/{2}/Resources/AssetBundles/{3}/{4}";
  // Names the local cache only; the remote name comes from the graphics record.
  static constexpr const char* HdGraphicsAssetBundleName = "hd-graphics";
  static constexpr const char* HdGraphicsAssetBundleUrlFormat = "{0}/{1}/AppsInfo/{2}/Resources/AssetBundles/graphics/{3}";
  static constexpr const char* HdGraphicsAssetBundlesDictionaryName = "HdGraphicsAssetBundlesDictionary";
};

}  // namespace plexa::AssetBundles
