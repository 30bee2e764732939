#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace factory {

/// A row of a factory content table: an id and a readable name.
class AbstractData {
 public:
  int Id() const { return _id; }
  const std::string& Description() const { return _description; }

  int _id = 0;
  std::string _description;
};

/// Colour names by colour id.
class FactoryColorIdData : public AbstractData {};
/// Names of the uses of a colour.
class FactoryColorSetData : public AbstractData {};

// Every member must be present: a table row that lacks one is an authoring error.
inline void from_json(const nlohmann::json& j, AbstractData& d) {
  j.at("_id").get_to(d._id);
  j.at("_description").get_to(d._description);
}

}  // namespace factory
