#pragma once
#include <vector>

#include "services/Common/AuthorsList/CategoryData.h"

namespace services {

/// The credits, read once from the app resources.
class AuthorsListHolder {
 public:
  static constexpr const char* AutorsFilePath = "Configs/AutorsList.json";

  /// A missing or malformed file gives an empty list (the latter logged).
  static std::vector<Common::AuthorsList::CategoryData> Load();
  /// The cached list; an empty one is read again.
  const std::vector<Common::AuthorsList::CategoryData>& GetAuthorsList();

 private:
  std::vector<Common::AuthorsList::CategoryData> _cachedList;
};

}  // namespace services
