#pragma once
#include <string>

namespace services {

/// A game-action button's key: its owner and name. Entries are told apart by identity.
class GameAction {
 public:
  GameAction(const void* obj, std::string name) : _object(obj), _name(std::move(name)) {}
  const void* Object() const { return _object; }
  const std::string& Name() const { return _name; }

 private:
  const void* _object;
  std::string _name;
};

}  // namespace services
