#pragma once
#include <string>

namespace factory {

/// A table row's description, or the bare id when the table has no such row.
template <class Row>
std::string DescriptionOf(const Row* row, int id) {
  return row ? row->Description() : std::to_string(id);
}

}  // namespace factory
