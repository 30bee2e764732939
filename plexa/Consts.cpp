/*
 * Turns a server into a sub-domain, a relative path into an absolute URL, and a language code into
 * a regional server. The root setting is read on each call, so a changed root applies from the
 * next URL on.
 */
#include "plexa/Consts.h"

#include <cctype>
#include <utility>

#include "net/Web.h"

namespace plexa {

std::string SubDomain(ServerId serverId) {
  std::string name(EnumName(serverId));
  // The cast matters: `std::tolower` is undefined for negative `char` values.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

std::string Consts::RootFolderUrl(std::string_view subDomain, std::string_view relativePath) {
  std::string root = net::Urls::Get(RootUrlSettingName, "");
  if (root.empty()) return {};
  static constexpr std::string_view kPlace = "{server}";
  // Only the first place is replaced. With sub-domain "eu" and path "x", both root "h/{server}"
  // and root "h/" give "h/eu/mirabolt/x".
  if (size_t at = root.find(kPlace); at != std::string::npos) {
    root.replace(at, kPlace.size(), subDomain);
  } else {
    while (!root.empty() && root.back() == '/') root.pop_back();
    root += "/";
    root += subDomain;
  }
  while (!root.empty() && root.back() == '/') root.pop_back();
  return root + "/mirabolt/" + std::string(relativePath);
}

std::optional<ServerId> Consts::RegionsServer(std::string_view code) {
  static const std::pair<std::string_view, ServerId> kTable[] = {
      {"ru", ServerId::Cis},    {"uk", ServerId::Cis},    {"tr", ServerId::Ar},     {"ar", ServerId::Ar},
      {"fa-ir", ServerId::Ar},  {"en", ServerId::Usa},    {"es-mx", ServerId::Usa}, {"pt-br", ServerId::La},
      {"fr", ServerId::Eu},     {"es", ServerId::Eu},     {"de", ServerId::Eu},     {"pt", ServerId::Eu},
      {"it", ServerId::Eu},     {"pl", ServerId::Eu},     {"zh", ServerId::Id},     {"zh-tw", ServerId::Id},
      {"ko", ServerId::Id},     {"ja", ServerId::Id},     {"vi", ServerId::Id},     {"ms", ServerId::Id},
      {"hi", ServerId::Id},     {"id", ServerId::Id},     {"th", ServerId::Id}};
  // The match is exact and case-sensitive: "fr" finds `Eu`, while "FR" and "fr-ca" find nothing.
  for (const auto& [c, server] : kTable)
    if (c == code) return server;
  return std::nullopt;
}

}  // namespace plexa
