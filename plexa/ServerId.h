/*
 * Gives each server a fixed number and a name, which the JSON code uses to read and write the
 * enum, and declares the lookup of its sub-domain.
 */
#pragma once
#include <string>

#include "plexa/PlexaEnum.h"

namespace plexa {

/// The servers of the services back end; the name in lower case is the server's sub-domain.
enum class ServerId : int { Cdn = 0, Plexa = 1, Cis = 10, La = 11, Id = 12, Ar = 13, Usa = 14, Eu = 15 };

template <>
struct EnumInfo<ServerId> {
  // An unknown name, or a number such as 99, reads as Cdn, the value 0.
  static constexpr bool kUnknownIsZero = true;
  // Every enumerator needs a row. Without the one for Eu, it would be written as 15 and read back
  // as Cdn.
  static constexpr std::array<std::pair<ServerId, std::string_view>, 8> kValues{{{ServerId::Cdn, "Cdn"},
                                                                                 {ServerId::Plexa, "Plexa"},
                                                                                 {ServerId::Cis, "Cis"},
                                                                                 {ServerId::La, "La"},
                                                                                 {ServerId::Id, "Id"},
                                                                                 {ServerId::Ar, "Ar"},
                                                                                 {ServerId::Usa, "Usa"},
                                                                                 {ServerId::Eu, "Eu"}}};
};

/// "cdn", "plexa", "cis"...
std::string SubDomain(ServerId serverId);

}  // namespace plexa
