#pragma once
#include <string>

namespace core {

/// Names the table whose rows a `DataBind` field is chosen from ("Configs/FactoryColorsSet").
class BindFile {
 public:
  explicit BindFile(std::string fileName) : _fileName(std::move(fileName)) {}
  const std::string& FileName() const { return _fileName; }

 private:
  std::string _fileName;
};

}  // namespace core
