#pragma once
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

namespace detail {
/// Creations, destructions, activations, re-parentings and renames of objects, over every world.
inline uint64_t g_objectChanges = 0;
}  // namespace detail

/// A game object's name. Reads as a string; every change of it counts as a change of the
/// world's objects, so what was filed by name knows when to look again.
class ObjectName {
 public:
  ObjectName() = default;
  ObjectName(std::string value) : value_(std::move(value)) {}  // NOLINT: a name is made from a string
  ObjectName(const char* value) : value_(value) {}             // NOLINT
  ObjectName(const ObjectName&) = default;
  ObjectName& operator=(const ObjectName& other) { return *this = other.value_; }

  ObjectName& operator=(std::string value) {
    value_ = std::move(value);
    ++detail::g_objectChanges;
    return *this;
  }
  ObjectName& operator=(const char* value) { return *this = std::string(value); }
  ObjectName& operator+=(std::string_view tail) {
    value_ += tail;
    ++detail::g_objectChanges;
    return *this;
  }

  const std::string& str() const { return value_; }
  operator const std::string&() const { return value_; }  // NOLINT: reads as its string
  operator std::string_view() const { return value_; }    // NOLINT
  size_t size() const { return value_.size(); }
  bool empty() const { return value_.empty(); }
  bool starts_with(std::string_view s) const { return value_.starts_with(s); }
  bool ends_with(std::string_view s) const { return value_.ends_with(s); }
  size_t find(std::string_view s, size_t from = 0) const { return value_.find(s, from); }
  size_t find(char c, size_t from = 0) const { return value_.find(c, from); }
  size_t rfind(std::string_view s, size_t from = std::string::npos) const { return value_.rfind(s, from); }
  std::string substr(size_t from, size_t count = std::string::npos) const { return value_.substr(from, count); }

  friend bool operator==(const ObjectName& a, const ObjectName& b) { return a.value_ == b.value_; }
  friend bool operator==(const ObjectName& a, std::string_view b) { return a.value_ == b; }
  friend bool operator==(const ObjectName& a, const std::string& b) { return a.value_ == b; }
  friend bool operator==(const ObjectName& a, const char* b) { return a.value_ == b; }
  friend std::string operator+(const ObjectName& a, std::string_view b) { return a.value_ + std::string(b); }
  friend std::string operator+(const ObjectName& a, const char* b) { return a.value_ + b; }
  friend std::string operator+(const ObjectName& a, const std::string& b) { return a.value_ + b; }
  friend std::string operator+(std::string_view a, const ObjectName& b) { return std::string(a) + b.value_; }
  friend std::string operator+(const char* a, const ObjectName& b) { return a + b.value_; }
  friend std::string operator+(const std::string& a, const ObjectName& b) { return a + b.value_; }
  friend std::string operator+(std::string&& a, const ObjectName& b) { return std::move(a) + b.value_; }
  friend std::ostream& operator<<(std::ostream& out, const ObjectName& n) { return out << n.value_; }

 private:
  std::string value_;
};

}  // namespace engine
