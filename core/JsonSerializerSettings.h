#pragma once

namespace core {

/// How the file manager writes JSON. A type's own `to_json` / `from_json` carry the rest of
/// what the settings stand for: a "$type" member only where a member holds a derived object,
/// enumerations by name (read by name or number).
struct JsonSerializerSettings {
  /// Spaces per level; the files are always indented.
  int indent = 2;
};

}  // namespace core
