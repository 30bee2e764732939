/*
 * Fetches one sheet as text, cuts the JSON out of its script wrapper and parses it for the
 * caller's callback. Load is a coroutine that starts the request, waits for the response to land
 * in shared storage, then checks the status, unwraps and parses, leaving at the first failure with
 * a code and a log message. It takes its parameters by value because it outlives the call that
 * created it.
 */
#include "ui/SpreadsheetLoader.h"

#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/StringExtensions.h"
#include "engine/Log.h"
#include "engine/LogExcerpt.h"
#include "net/Web.h"

namespace ui {
namespace {

const engine::Color kLoaderRed{1, 0, 0, 1};

// Percent-encodes everything but the unreserved characters, so neither a path segment nor a
// query value can change the address (a sheet named "a&b" or "#1" stays one value).
std::string PercentEncode(const std::string& text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  // Unsigned bytes keep the shift below within 0 to 15, the range of the digit table; a signed
  // byte above 127 would give a negative index.
  for (unsigned char c : text) {
    bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // A space, byte 0x20, becomes "%20". Text in UTF-8 is encoded byte by byte, so one letter
      // may give several such groups.
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace

std::string SpreadsheetLoader::SpreadsheetDownloadUrl(const std::string& spreadsheetId,
                                                      const std::string& spreadsheetName) {
  // Trailing slashes of the configured host are dropped next, because the path added to it starts
  // with its own.
  std::string host = net::Urls::Get(HostSetting, DefaultHost);
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host + "/spreadsheets/d/" + PercentEncode(spreadsheetId) + "/gviz/tq?tqx=out:json&sheet=" +
         PercentEncode(spreadsheetName);
}

bool SpreadsheetLoader::Unwrap(const std::string& answer, std::string& json) {
  const std::string start = ResponceStartString, end = ResponceEndString;
  size_t from = answer.find(start);
  // Searching from the back keeps a ");" inside a cell's text from ending the JSON early.
  size_t to = answer.rfind(end);
  // The last test covers an end that lies before the start is over; the unsigned length below
  // would otherwise wrap around.
  if (from == std::string::npos || to == std::string::npos || to < from + start.size()) return false;
  // For "x setResponse({});" followed by a newline, the result is "{}" and that newline, which the
  // JSON parser skips as whitespace.
  json = answer.substr(from + start.size(), to - from - start.size()) + answer.substr(to + end.size());
  return true;
}

engine::Routine SpreadsheetLoader::Load(std::string spreadsheetId, std::string spreadsheetName,
                                        std::function<void(const std::string&, const Spreadsheet&)> callback,
                                        std::function<void(const std::string&)> errorCallback) {
  const std::string url = SpreadsheetDownloadUrl(spreadsheetId, spreadsheetName);
  // Owned by both the routine and the response handler, so a late response still has a place to be
  // written if the routine is gone.
  auto answer = std::make_shared<std::optional<net::Response>>();
  engine::World::Current().Module<net::Web>().GetText(url, RequestTimeout,
                                                      [answer](const net::Response& r) { *answer = r; });
  // Named first: g++ 12 destroys a capturing lambda made inside the co_await expression twice.
  std::function<bool()> arrived = [answer] { return answer->has_value(); };
  // This wait has no time limit of its own; it ends only once the handler has stored a response.
  co_await engine::WaitUntil(arrived);
  const net::Response& response = **answer;

  // An error status is a failed load, not a page to parse.
  if (!response.ok) {
    if (errorCallback) errorCallback("01");
    engine::Log::Error(core::StringExtensions::Color(
        "GSImporter error:\nSpreadsheet with URL: " + url + "\nfailed to load with error: " + response.error, kLoaderRed));
    co_return;
  }

  std::string json;
  if (!Unwrap(response.body, json)) {
    if (errorCallback) errorCallback("02");
    core::StringExtensions::LogEditor(
        "GSImporter error: Responce format error\nВозможно проблемы в неправильной ссылке на документ или же в том "
        "что он не открыт для всех в интернете",
        kLoaderRed);
    co_return;
  }

  Spreadsheet sheet;
  bool parsed = false;
  try {
    // Malformed JSON throws in parse and a wrong shape throws in get; both are caught below and
    // end as "03".
    sheet = nlohmann::json::parse(json).get<Spreadsheet>();
    parsed = true;
  } catch (const nlohmann::json::exception& e) {
    // The parser quotes the answer's last token, which may be most of it.
    core::StringExtensions::LogEditor(engine::LogExcerpt(e.what()), kLoaderRed);
  }
  if (!parsed) {
    if (errorCallback) errorCallback("03");
    core::StringExtensions::LogEditor("GSImporter error: Responce deserialize error", kLoaderRed);
    co_return;
  }
  // Called without a null test, unlike errorCallback, so it must be set. It runs outside the try
  // block, so a JSON exception thrown by the callback isn't taken for a parse failure.
  callback(spreadsheetName, sheet);
}

}  // namespace ui
