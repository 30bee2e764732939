#pragma once
#include <string>

namespace core {

/// A record with an id and a description.
class AbstractData {
 public:
  AbstractData() = default;
  AbstractData(int id, std::string description) : _id(id), _description(std::move(description)) {}
  virtual ~AbstractData() = default;

  int Id() const { return _id; }
  const std::string& Description() const { return _description; }

 protected:
  int _id = 0;
  std::string _description;
};

}  // namespace core
