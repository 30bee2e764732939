#pragma once
#include <string>
#include <string_view>

namespace sdk {

/// The device's language setting. Starts as "en-US"; tests (or the process environment)
/// set it. Codes come back as the OS reports them, legacy ones ("iw", "in") included.
class DeviceLocale {
 public:
  /// Language with dialect: "en-US", "pt-BR", "zh-Hans", or "fr" when there is none.
  static std::string Tag();
  /// The language code alone, lower case: "en".
  static std::string Language();
  /// The region, upper case ("US"), or empty.
  static std::string Region();

  /// Sets the locale from a tag such as "pt-BR", "pt_br", "zh-Hans-CN" or "iw_IL.UTF-8".
  /// A malformed tag is logged and changes nothing.
  static bool Set(std::string_view tag);
  /// Takes the locale from LC_ALL, LC_MESSAGES or LANG; keeps the current one when they
  /// name none ("C", "POSIX", unset).
  static bool LoadFromEnvironment();
  static void Reset();
};

}  // namespace sdk
