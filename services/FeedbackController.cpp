/*
 * Builds feedback mails and opens them through a mailto link. Subject and body start from
 * localised templates, filled with the user's text, device data, language and date.
 * OpenMailTemplate logs both parts, then has them escaped into the link and opens it. Apart from
 * that, a saved flag records whether a feedback request succeeded. The services are optional:
 * without localisation the template texts are empty, and without a debug service nothing is
 * logged.
 */
#include "services/FeedbackController.h"

#include <cctype>
#include <cstdio>
#include <ctime>

#include "core/IDebugService.h"
#include "core/ServicesIds.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "plexa/FormatString.h"
#include "ui/ILocalizationController.h"

namespace services {
namespace {
constexpr engine::Color kGreen{0, 1, 0, 1};

std::string Upper(std::string text) {
  // The cast is needed because toupper has undefined behaviour for negative values, which bytes
  // above 127 are where char is signed.
  for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return text;
}

std::string NetworkType() {
  switch (engine::Application::internetReachability()) {
    case engine::NetworkReachability::ReachableViaLocalAreaNetwork: return "Wi-Fi";
    // Any mobile data link is reported as "3G", whatever its real generation.
    case engine::NetworkReachability::ReachableViaCarrierDataNetwork: return "3G";
    default: return "";
  }
}
}  // namespace

void FeedbackController::Inject(di::Container& c) {
  _debugService = c.TryResolve<core::IDebugService>();
  _localizationController = c.TryResolve<ui::ILocalizationController>();
}

void FeedbackController::Initialize() {
  _feedbackRequestSuccess = std::make_unique<core::SerializedPrefsBool>(FEEDBACK_REQUEST_SUCCESS_PREFS_NAME, false);
}

std::string FeedbackController::FeedbackEmailAdress() { return core::ServicesIds::SupportMail(); }

bool FeedbackController::FeedbackRequestSuccess() const {
  // Reads as false until the stored flag has been created.
  return _feedbackRequestSuccess ? _feedbackRequestSuccess->Value() : false;
}

void FeedbackController::SetFeedbackRequestSuccess(bool value) {
  // Created on demand, so a write that comes before Initialize is not lost.
  if (!_feedbackRequestSuccess) Initialize();
  _feedbackRequestSuccess->Value(value);
}

std::string FeedbackController::Text(const char* key) const {
  return _localizationController ? _localizationController->GetText(key) : std::string();
}

std::string FeedbackController::Subject(const char* kindKey) const {
  const std::string language = _localizationController ? Upper(_localizationController->CurrentLanguageCode()) : "";
  // The argument order (kind, app name, version, language) is a contract with the translated
  // templates; changing it here means changing them all.
  return plexa::FormatString(Text("Feedback.Mail.Title"),
                             {Text(kindKey), Text("Common.AppName"), engine::Application::version(), language});
}

std::string FeedbackController::GetFeedbackSubject() const { return Subject("Feedback.Mail.Feedback"); }
std::string FeedbackController::GetRateFeedbackSubject() const { return Subject("Feedback.Mail.Rate"); }

std::string FeedbackController::GetFeedbackBody(const std::string& userText) const {
  const std::string language = _localizationController ? Upper(_localizationController->CurrentLanguageCode()) : "";
  return plexa::FormatString(Text("Feedback.Mail.Body"),
                             {userText, engine::Application::deviceModel(), NetworkType(),
                              engine::Application::operatingSystem(), language,
                              FormatDate(engine::Time::LocalNow(), engine::Time::LocalOffset())});
}

void FeedbackController::OpenMailTemplate(const std::string& emailAdress, const std::string& subject,
                                          const std::string& body) {
  if (_debugService) {
    _debugService->Log(FeedbackTag, "Subject: " + subject, kGreen);
    _debugService->Log(FeedbackTag, "Body: " + body, kGreen);
  }
  // Other platforms stop here, after the log lines, so the text can still be checked there.
  if (engine::Application::platform() != engine::RuntimePlatform::Android) return;
  engine::Application::OpenURL(MailLink(emailAdress, subject, body));
}

// Percent-encodes by byte, so that "&" or "?" in the user's text cannot end a field of the link. A
// space, 0x20, has high half 2 and low half 0 and becomes "%20"; a UTF-8 "é", bytes C3 A9, becomes
// "%C3%A9".
std::string FeedbackController::EscapeMailText(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Room for the worst case, where each byte turns into three characters.
  out.reserve(text.size() * 3);
  for (unsigned char ch : text) {
    if (std::isalnum(ch) || ch == '-' || ch == '_' || ch == '.' || ch == '~') {
      out += static_cast<char>(ch);
    } else {
      out += '%';
      out += kHex[ch >> 4];
      out += kHex[ch & 0xF];
    }
  }
  return out;
}

std::string FeedbackController::MailLink(const std::string& address, const std::string& subject,
                                         const std::string& body) {
  // Only the two values are escaped, since the separators between them must stay readable to the
  // mail app; the address goes in as given.
  return "mailto:" + address + "?subject=" + EscapeMailText(subject) + "&body=" + EscapeMailText(body);
}

std::string FeedbackController::FormatDate(engine::Time::Clock::time_point local, std::chrono::minutes offset) {
  const std::time_t t = engine::Time::Clock::to_time_t(local);
  std::tm tm{};
  gmtime_r(&t, &tm);  // `local` is already shifted by the offset
  const long hours = static_cast<long>(offset.count() / 60);
  char buf[64];
  // tm counts years from 1900 and months from 0. The sign is printed apart from the hours so that
  // the zero padding works: an offset of -300 minutes gives -5 hours, shown as "UTC-05", while
  // %02ld on -5 itself would print "-5".
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d (UTC%c%02ld)", tm.tm_year + 1900, tm.tm_mon + 1,
                tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, offset.count() < 0 ? '-' : '+', hours < 0 ? -hours : hours);
  return buf;
}

}  // namespace services
