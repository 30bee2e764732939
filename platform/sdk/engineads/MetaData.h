#pragma once
#include <map>
#include <string>
#include <utility>

namespace sdk::engineads {

/// Settings of one category handed to the network before its start ("gdpr": "consent").
class MetaData {
 public:
  explicit MetaData(std::string category) : category_(std::move(category)) {}
  void Set(const std::string& key, std::string value) { values_[key] = std::move(value); }
  const std::string& category() const { return category_; }
  const std::map<std::string, std::string>& values() const { return values_; }

 private:
  std::string category_;
  std::map<std::string, std::string> values_;
};

}  // namespace sdk::engineads
