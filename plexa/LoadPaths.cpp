/*
 * Builds relative URLs, built-in resource names and cache paths by filling numbered formats. The
 * path classes supply the format and file name through virtual methods, while the methods here
 * supply the arguments, so the numbers in a format must agree with the argument order used here.
 * `LoadPaths` keeps one shared instance of each path class and writes out the formats for the
 * promoted apps' files itself.
 */
#include "plexa/LoadPaths.h"

#include "plexa/FormatString.h"

namespace plexa {

std::string AbstractLoadPath::PlatformName(Platform platform) { return EnumText(platform); }

// The empty string still counts as an argument. Were it left out, the extension's place would
// remain in the path as written, for example "{3}".
std::string AbstractLoadPath::GetExtension(bool withExtension) const {
  return withExtension ? Consts::JsonExtension : "";
}

// Places are {0} root folder, {1} platform, {2} file name and {3} extension. The temporary
// platform string lives until the full expression ends, so its view stays valid during the call.
std::string AbstractLoadPath::GetResourcesPath(Platform platform, bool withExtension) const {
  return FormatString(_resourcesPathFormat(),
                      {Consts::PlexaFolderName, PlatformName(platform), _fileName(), GetExtension(withExtension)});
}

// There is no platform argument, so the extension is {2} here, not {3} as in the resource path.
std::string AbstractLoadPath::GetCachePath() const {
  return FormatString(_cachePathFormat(), {Consts::PlexaFolderName, _fileName(), Consts::DatExtension});
}

std::string AbstractLoadPath::FormatUrl(std::initializer_list<std::string_view> args) const {
  return FormatString(_urlFormat(), args);
}

// The extra folder at {2} moves the file name to {3} and the extension to {4}; a format written
// for `AbstractLoadPath` would put the wrong parts in these places.
std::string AbstractCrosspromoLoadPath::GetResourcesPath(Platform platform, bool withExtension) const {
  return FormatString(_resourcesPathFormat(), {Consts::PlexaFolderName, PlatformName(platform), Consts::CrosspromoFolderName,
                                               _fileName(), GetExtension(withExtension)});
}

// Here too the folder shifts the numbering: {1} is the folder, {2} the file name and {3} the
// extension.
std::string AbstractCrosspromoLoadPath::GetCachePath() const {
  return FormatString(_cachePathFormat(),
                      {Consts::PlexaFolderName, Consts::CrosspromoFolderName, _fileName(), Consts::DatExtension});
}

// Six arguments match the six places of this class's format. With only the four that
// `AbstractLoadPath` passes, "{4}" and "{5}" would stay in the path.
std::string BackFillPreCacheAppInfoLoadPath::GetResourcesPath(Platform platform, bool withExtension) const {
  return FormatString(_resourcesPathFormat(),
                      {Consts::PlexaFolderName, PlatformName(platform), Consts::CrosspromoFolderName,
                       Consts::BackFillPreCacheFolderName, _fileName(), GetExtension(withExtension)});
}

// Made on first use and never changed.
#define PLEXA_SHARED_PATH(Type)         \
  const plexa::Type& LoadPaths::Type() { \
    static const plexa::Type instance;  \
    return instance;                    \
  }
// Each accessor has the same name as its class and hides it inside `LoadPaths`, hence the
// `plexa::` in the macro. C++ makes the first call thread-safe, and the returned reference stays
// valid until the program exits.
PLEXA_SHARED_PATH(PlatformDataLoadPath)
PLEXA_SHARED_PATH(AppInfoLoadPath)
PLEXA_SHARED_PATH(MediationDataLoadPath)
PLEXA_SHARED_PATH(CrosspromoBackFillLoadPath)
PLEXA_SHARED_PATH(CrosspromoFeaturedLoadPath)
PLEXA_SHARED_PATH(CrosspromoIconLoadPath)
PLEXA_SHARED_PATH(MonetizationDataLoadPath)
PLEXA_SHARED_PATH(BackFillPreCacheAppInfoLoadPath)
PLEXA_SHARED_PATH(AssetBundlesDataLoadPath)
#undef PLEXA_SHARED_PATH

std::string LoadPaths::GetCrosspromoAppInfoCachePath(std::string_view bundleId) {
  // The identifier becomes a folder name exactly as given, so the caller has to make sure it is a
  // plain name first, as `CrosspromoAppInfoDataRuntimeLoader` does.
  return FormatString("{0}/{1}/{2}/AppInfo{3}",
                      {Consts::PlexaFolderName, Consts::CrosspromoFolderName, bundleId, Consts::DatExtension});
}

std::string LoadPaths::GetCrosspromoResourceUrl(Platform platformId, std::string_view categoryId, std::string_view bundleId,
                                                AdType adType, std::string_view languageCode, std::string_view extension) {
  // One argument may fill several places, as {3} does here. No dot is added before {5}, so the
  // extension must bring its own, as in ".mp4".
  return FormatString("{0}/{1}/AppsInfo/{2}/Resources/{3}/{3}_{4}{5}",
                      {AbstractLoadPath::PlatformName(platformId), categoryId, bundleId, EnumText(adType), languageCode,
                       extension});
}

std::string LoadPaths::GetCrosspromoImageCachePath(std::string_view bundleId, AdType adType, std::string_view languageCode) {
  // The language is a folder here, whereas in the URL it is part of the file name.
  return FormatString("{0}/{1}/{2}/{3}/{4}{5}", {Consts::PlexaFolderName, Consts::CrosspromoFolderName, bundleId,
                                                 languageCode, EnumText(adType), Consts::PngExtension});
}

std::string LoadPaths::GetCrosspromoVideoCachePath(std::string_view bundleId, AdType adType, std::string_view languageCode) {
  // Differs from the image path only in the extension, so a picture and a video for the same app,
  // language and ad type can be cached side by side.
  return FormatString("{0}/{1}/{2}/{3}/{4}{5}", {Consts::PlexaFolderName, Consts::CrosspromoFolderName, bundleId,
                                                 languageCode, EnumText(adType), Consts::Mp4Extension});
}

std::string LoadPaths::GetCrosspromoResourcePreCachePath(Platform platform, AdType adType, std::string_view extension) {
  // Has no language part, so one built-in file per platform and ad type serves all languages. An
  // empty extension gives the bare name.
  return FormatString("{0}/{1}/{2}/{3}/{4}{5}",
                      {Consts::PlexaFolderName, AbstractLoadPath::PlatformName(platform), Consts::CrosspromoFolderName,
                       Consts::BackFillPreCacheFolderName, EnumText(adType), extension});
}

std::string LoadPaths::GetCrosspromoIconUrl(Platform platform, std::string_view categoryId, std::string_view bundleId,
                                            CrosspromoIconType iconType) {
  const char* file = iconType == CrosspromoIconType::Small ? "IconSmall" : "IconBig";
  return FormatString("{0}/{1}/AppsInfo/{2}/Resources/{3}{4}",
                      {AbstractLoadPath::PlatformName(platform), categoryId, bundleId, file, Consts::PngExtension});
}

std::string LoadPaths::GetCrosspromoIconCachePath(std::string_view bundleId, CrosspromoIconType iconType) {
  // `WinPopup` is mapped by hand because its enum text would give "Icon_WinPopup.png", a second
  // cached copy of the picture that the URL method already takes from "IconBig".
  std::string type = iconType == CrosspromoIconType::WinPopup ? "Big" : EnumText(iconType);
  return FormatString("{0}/{1}/{2}/Icon_{3}{4}",
                      {Consts::PlexaFolderName, Consts::CrosspromoFolderName, bundleId, type, Consts::PngExtension});
}

}  // namespace plexa
