#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace plexa {

/// Fills the numbered places of a path or URL format ("{0}/{1}{2}") with the arguments.
/// A place without an argument stays as written.
std::string FormatString(std::string_view format, std::initializer_list<std::string_view> args);

}  // namespace plexa
