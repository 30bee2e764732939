/*
 * Holds one role and its people, and reads both from JSON.
 */
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace services::Common::AuthorsList {

/// A role and the people in it.
struct PostData {
  PostData() = default;
  PostData(std::string id, std::string name) : PostId(std::move(id)), PostName(std::move(name)) {}
  std::string PostId;
  std::string PostName;
  std::vector<std::string> Members;
};

inline void from_json(const nlohmann::json& j, PostData& p) {
  // Assigning a fresh object clears old members, so reading into a used object can't mix two
  // roles.
  p = PostData(j.value("PostId", ""), j.value("PostName", ""));
  // Only string entries are kept: ["A", 5, "B"] gives A and B.
  if (auto it = j.find("Members"); it != j.end() && it->is_array())
    for (const auto& m : *it)
      if (m.is_string()) p.Members.push_back(m.get<std::string>());
}

}  // namespace services::Common::AuthorsList
