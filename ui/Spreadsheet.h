#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace ui {

// One sheet as the spreadsheet service's query interface answers it. Only the JSON reader
// fills these; everyone else reads them.

class Cell {
 public:
  /// The value as text, whatever its JSON type (a number as the export writes it).
  const std::string& v() const { return v_; }
  /// The formatted value.
  const std::string& f() const { return f_; }
  /// True when the value is a JSON object or array, which no cell of a sheet holds: `v` is
  /// then its JSON text.
  bool nested() const { return nested_; }

 private:
  friend void from_json(const nlohmann::json& j, Cell& c);
  std::string v_, f_;
  bool nested_ = false;
};

class Row {
 public:
  /// One entry per column; an empty cell is none, so positions stay aligned.
  const std::vector<std::optional<Cell>>& c() const { return c_; }

 private:
  friend void from_json(const nlohmann::json& j, Row& r);
  std::vector<std::optional<Cell>> c_;
};

class Col {
 public:
  const std::string& id() const { return id_; }
  const std::string& label() const { return label_; }
  const std::string& type() const { return type_; }

 private:
  friend void from_json(const nlohmann::json& j, Col& c);
  std::string id_, label_, type_;
};

class Table {
 public:
  const std::vector<Col>& cols() const { return cols_; }
  const std::vector<Row>& rows() const { return rows_; }

 private:
  friend void from_json(const nlohmann::json& j, Table& t);
  std::vector<Col> cols_;
  std::vector<Row> rows_;
};

class Spreadsheet {
 public:
  const std::string& version() const { return version_; }
  const std::string& reqId() const { return reqId_; }
  const std::string& status() const { return status_; }
  const std::string& sig() const { return sig_; }
  const Table& table() const { return table_; }

 private:
  friend void from_json(const nlohmann::json& j, Spreadsheet& s);
  std::string version_, reqId_, status_, sig_;
  Table table_;
};

}  // namespace ui
