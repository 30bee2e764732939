#pragma once
#include <optional>
#include <string_view>
#include <vector>

namespace plexa {

/// The shape every localised remote record shares: a default entry and per-language entries,
/// each entry carrying its `LanguageCode`.
template <class Entry>
struct LocalizedData {
  std::optional<Entry> Default;
  std::optional<std::vector<Entry>> List;

  /// The first list entry whose code equals `rawLanguageCode` exactly, else the default entry;
  /// null when neither exists. A missing list counts as an empty one.
  const Entry* GetLocalization(std::string_view rawLanguageCode) const {
    if (List)
      for (const Entry& e : *List)
        if (e.LanguageCode && *e.LanguageCode == rawLanguageCode) return &e;
    return Default ? &*Default : nullptr;
  }

  bool operator==(const LocalizedData&) const = default;

  template <class F>
  static void Fields(F&& f) {
    f("Default", &LocalizedData::Default);
    f("List", &LocalizedData::List);
  }
};

}  // namespace plexa
