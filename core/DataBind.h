#pragma once
#include <string>

namespace core {

/// Names one row of a JSON table by its id; set in scenes.
struct DataBind {
  int _id = 0;
  std::string _description;

  int Id() const { return _id; }
  const std::string& Description() const { return _description; }
};

}  // namespace core
