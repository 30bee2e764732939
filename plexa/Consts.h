#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "plexa/ServerId.h"

namespace plexa {

/// Constants of the services SDK's loaders: the remote root, the folders of built-in copies
/// and cache files, the file extensions and the regional servers.
class Consts {
 public:
  /// The name under which `net::Urls` keeps the root of the remote tree (`--plexa-url`).
  /// Unset, no server is known and every attempt fails at once without a request.
  static constexpr const char* RootUrlSettingName = "plexa";

  static constexpr const char* PlexaFolderName = "PLEXA";
  static constexpr const char* CrosspromoFolderName = "Crosspromo";
  static constexpr const char* BackFillPreCacheFolderName = "BackFillPreCache";
  static constexpr const char* JsonExtension = ".json";
  static constexpr const char* DatExtension = ".dat";
  static constexpr const char* PngExtension = ".png";
  static constexpr const char* Mp4Extension = ".mp4";

  /// The absolute URL of a path relative to the service root on the server of that sub-domain:
  /// the root setting with "{server}" replaced by the sub-domain (or, without that place, the
  /// root, "/" and the sub-domain), then "/mirabolt/" and the path. Empty while no root is set.
  static std::string RootFolderUrl(std::string_view subDomain, std::string_view relativePath);
  /// The regional server of a raw language code; none for a code the table does not list.
  static std::optional<ServerId> RegionsServer(std::string_view rawLanguageCode);
};

}  // namespace plexa
