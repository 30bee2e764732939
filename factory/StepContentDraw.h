#pragma once
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "factory/FactoryFormsId.h"

namespace factory {

/// How the typed steps draw their content from a catalogue holder.
class StepContentDraw {
 public:
  /// An ordinary order (no best form) draws only open items; a best-form order draws from all.
  static bool IsBestFormOrder(FactoryFormsId bestForm) { return bestForm != FactoryFormsId::none; }

  /// The ids of the rows an order may draw from, in row order. Should nothing be open, the
  /// order draws from every row of the kind rather than fail.
  template <class Holder>
  static std::vector<int> EligibleIds(const Holder& holder, FactoryFormsId bestForm, const char* kind) {
    std::vector<int> ids;
    for (const auto& row : holder.Rows())
      if (IsBestFormOrder(bestForm) || !holder.locked(row.Id())) ids.push_back(static_cast<int>(row.Id()));
    if (!ids.empty()) return ids;
    if (holder.Rows().empty()) {
      engine::Log::Warning(std::string("no ") + kind + " in the catalogue; the order uses id 0");
      return ids;
    }
    engine::Log::Warning(std::string("no open ") + kind + "; the order draws from all of them");
    for (const auto& row : holder.Rows()) ids.push_back(static_cast<int>(row.Id()));
    return ids;
  }

  /// A uniformly random element; 0 for an empty list.
  static int RandomId(const std::vector<int>& ids) {
    if (ids.empty()) return 0;
    return ids[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
  }
};

}  // namespace factory
