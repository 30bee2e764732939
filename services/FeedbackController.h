#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "core/SerializedPrefsBool.h"
#include "di/Lifecycle.h"
#include "engine/Time.h"

namespace di {
class Container;
}
namespace core {
class IDebugService;
}
namespace ui {
class ILocalizationController;
}

namespace services {

/// Builds the support mail (subject, body with the device's facts) and hands its link to the platform.
class FeedbackController : public di::IInitializable {
 public:
  using Interfaces = di::Interfaces<di::IInitializable>;
  static constexpr const char* FEEDBACK_REQUEST_SUCCESS_PREFS_NAME = "Common.FeedbackSuccess";
  static constexpr const char* FeedbackTag = "FEEDBACK";

  void Inject(di::Container& c);
  void Initialize() override;

  /// The support mailbox (a setting).
  static std::string FeedbackEmailAdress();

  bool FeedbackRequestSuccess() const;
  void SetFeedbackRequestSuccess(bool value);

  std::string GetFeedbackSubject() const;
  std::string GetRateFeedbackSubject() const;
  std::string GetFeedbackBody(const std::string& userText) const;
  /// Logs subject and body; on Android opens the mail link.
  void OpenMailTemplate(const std::string& emailAdress, const std::string& subject, const std::string& body);

  /// Every byte but letters, digits, "-", "_", "." and "~" as "%XX": a space is "%20", and no text
  /// can add a field to the link.
  static std::string EscapeMailText(std::string_view text);
  static std::string MailLink(const std::string& address, const std::string& subject, const std::string& body);
  /// "yyyy-MM-dd HH:mm:ss (UTCzz)" of a local time with its offset; zz is the signed whole hours.
  static std::string FormatDate(engine::Time::Clock::time_point local, std::chrono::minutes offset);

 private:
  std::string Subject(const char* kindKey) const;
  std::string Text(const char* key) const;

  core::IDebugService* _debugService = nullptr;
  ui::ILocalizationController* _localizationController = nullptr;
  std::unique_ptr<core::SerializedPrefsBool> _feedbackRequestSuccess;
};

}  // namespace services
