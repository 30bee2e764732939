/*
 * Defines the numbers that identify ad networks and the table that pairs each number with its
 * name. A new network needs both an enumerator and a row in the table.
 */
#pragma once
#include "plexa/PlexaEnum.h"

namespace plexa {

/// The ad source of one mediation zone, named by value in the remote mediation data.
enum class MediationNetwork : int {
  // The numbers are written out and have gaps, so inserting a network does not shift the others.
  Unknown = 0,
  CrosspromoBackFill = 1,
  CrosspromoFeatured = 2,
  Yandex = 10,
  AdMob = 11,
  EngineAds = 12,
  IronSource = 13,
  Kidoz = 14,
  Vungle = 15,
  IronSourceMediation = 100,
};

template <>
struct EnumInfo<MediationNetwork> {
  static constexpr bool kUnknownIsZero = true;
  // The size must follow the rows: too small does not compile, too large leaves trailing entries
  // of Unknown with an empty name.
  static constexpr std::array<std::pair<MediationNetwork, std::string_view>, 10> kValues{{
      {MediationNetwork::Unknown, "Unknown"},
      {MediationNetwork::CrosspromoBackFill, "CrosspromoBackFill"},
      {MediationNetwork::CrosspromoFeatured, "CrosspromoFeatured"},
      {MediationNetwork::Yandex, "Yandex"},
      {MediationNetwork::AdMob, "AdMob"},
      {MediationNetwork::EngineAds, "EngineAds"},
      {MediationNetwork::IronSource, "IronSource"},
      {MediationNetwork::Kidoz, "Kidoz"},
      {MediationNetwork::Vungle, "Vungle"},
      {MediationNetwork::IronSourceMediation, "IronSourceMediation"}}};
};

}  // namespace plexa
