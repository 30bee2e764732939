/*
 * Holds one credits section and reads it from JSON, handing each role in it to PostData's own
 * reader.
 */
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/Common/AuthorsList/PostData.h"

namespace services::Common::AuthorsList {

/// A heading of the credits (a team) with its roles.
struct CategoryData {
  CategoryData() = default;
  CategoryData(std::string id, std::string name) : CategoryId(std::move(id)), CategoryName(std::move(name)) {}
  std::string CategoryId;
  std::string CategoryName;
  std::vector<PostData> Posts;
};

inline void from_json(const nlohmann::json& j, CategoryData& c) {
  // A missing key gives an empty string, but a key with a non-string value throws.
  c = CategoryData(j.value("CategoryId", ""), j.value("CategoryName", ""));
  // A missing or non-array Posts leaves no roles, and entries that aren't objects are skipped.
  if (auto it = j.find("Posts"); it != j.end() && it->is_array())
    for (const auto& p : *it)
      if (p.is_object()) c.Posts.push_back(p.get<PostData>());
}

}  // namespace services::Common::AuthorsList
