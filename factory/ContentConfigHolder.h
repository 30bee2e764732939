#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/CakeCount.h"
#include "core/IContentService.h"
#include "di/Container.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "factory/ContentType.h"
#include "factory/EnumNames.h"

namespace factory {

/// What the five content holders share: an ordered list of rows (one per item, with its
/// status and the progress step at which it opens) and the unlock rule against "CakeCount".
/// `Row` offers `Id()`, `ContentType()` and `OpenOnCycle()`.
template <class Row, class IdType, IdType EmptyId>
class ContentConfigHolder {
 public:
  void Inject(di::Container& c) { _contentService = &c.Resolve<core::IContentService>(); }

  /// Every item is free when all content is open or in a premium build.
  factory::ContentType Status(IdType id) const {
    if (UnlockAll()) return ContentType::Free;
    if (_contentService && _contentService->BuildType() == core::BuildType::Premium) return ContentType::Free;
    const Row* row = Find(id);
    if (!row) {
      engine::Log::Warning(MissingRow(id));
      return ContentType::Free;
    }
    return row->ContentType();
  }

  /// Closed while the progress count is below the item's step and not all content is open.
  /// An id without a row is treated as open, so it never blocks the game.
  bool locked(IdType id) const {
    if (!engine::PlayerPrefs::HasKey(core::CakeCount::PrefsKey))
      engine::PlayerPrefs::SetInt(core::CakeCount::PrefsKey, core::CakeCount::DefaultValue);
    const int progress = engine::PlayerPrefs::GetInt(core::CakeCount::PrefsKey, core::CakeCount::DefaultValue);
    const Row* row = Find(id);
    if (!row) {
      engine::Log::Warning(MissingRow(id));
      return false;
    }
    return progress < row->OpenOnCycle() && !UnlockAll();
  }

  /// The first item that opens at this progress step, else the kind's empty id.
  IdType ToUnlock(int cycle) const {
    for (const Row& row : _configs)
      if (row.OpenOnCycle() == cycle) return row.Id();
    return EmptyId;
  }

  const std::vector<Row>& Rows() const { return _configs; }

 protected:
  const Row* Find(IdType id) const {
    for (const Row& row : _configs)
      if (row.Id() == id) return &row;
    return nullptr;
  }
  bool UnlockAll() const { return _contentService && _contentService->IsUnlockAll(); }
  static std::string MissingRow(IdType id) {
    return "content holder has no row for " + std::string(EnumName(id)) + " (" + std::to_string(static_cast<int>(id)) +
           "); treated as free and open";
  }

  std::vector<Row> _configs;
  core::IContentService* _contentService = nullptr;
};

}  // namespace factory
