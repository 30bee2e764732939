/*
 * Reads a spreadsheet answer through from_json overloads that nlohmann/json finds by type, each
 * level converting the one below it. Absent or null members become empty text or empty lists,
 * while a list member holding anything else throws the library's exception to the caller.
 */
#include "ui/Spreadsheet.h"

#include <nlohmann/json.hpp>

namespace ui {
namespace {

// Any JSON value as text: strings as they are, numbers and booleans as written, null as empty.
std::string AsText(const nlohmann::json& j) {
  if (j.is_null()) return {};
  if (j.is_string()) return j.get<std::string>();
  // The number 12.5 becomes "12.5" and true becomes "true"; an object or array becomes its JSON
  // text.
  return j.dump();
}

std::string Text(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it == j.end() ? std::string() : AsText(*it);
}

template <class T>
void ListOf(const nlohmann::json& j, const char* key, std::vector<T>& out) {
  out.clear();
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  // Asking for the array type makes any other value throw; looping over the JSON value directly
  // would also accept an object and walk its members.
  for (const auto& item : it->template get_ref<const nlohmann::json::array_t&>()) out.push_back(item.template get<T>());
}

}  // namespace

void from_json(const nlohmann::json& j, Cell& c) {
  auto v = j.find("v");
  // Taken from the raw value, since Text flattens it: a value of [1] gives the text "[1]" with
  // nested set.
  c.nested_ = v != j.end() && v->is_structured();
  c.v_ = Text(j, "v");
  c.f_ = Text(j, "f");
}

void from_json(const nlohmann::json& j, Row& r) {
  r.c_.clear();
  auto it = j.find("c");
  if (it == j.end() || it->is_null()) return;
  for (const auto& cell : it->get_ref<const nlohmann::json::array_t&>()) {
    // A null still takes a place, so with cells 5, null, 7 the 7 stays at index 2.
    if (cell.is_null())
      r.c_.emplace_back(std::nullopt);
    else
      r.c_.emplace_back(cell.get<Cell>());
  }
}

void from_json(const nlohmann::json& j, Col& c) {
  c.id_ = Text(j, "id");
  c.label_ = Text(j, "label");
  c.type_ = Text(j, "type");
}

void from_json(const nlohmann::json& j, Table& t) {
  ListOf(j, "cols", t.cols_);
  ListOf(j, "rows", t.rows_);
}

void from_json(const nlohmann::json& j, Spreadsheet& s) {
  (void)j.get_ref<const nlohmann::json::object_t&>();  // throws when the answer is not an object
  s.version_ = Text(j, "version");
  s.reqId_ = Text(j, "reqId");
  s.status_ = Text(j, "status");
  s.sig_ = Text(j, "sig");
  auto it = j.find("table");
  // An answer without a table still parses, giving no columns and no rows.
  s.table_ = it == j.end() || it->is_null() ? Table{} : it->get<Table>();
}

}  // namespace ui
