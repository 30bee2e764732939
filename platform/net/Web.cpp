#include "net/Web.h"

#include <curl/curl.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cctype>
#include <cmath>
#include <mutex>
#include <utility>

#include "engine/Application.h"
#include "engine/Log.h"

namespace net {
namespace {

constexpr long kMaxRedirects = 5;

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
#ifdef __GLIBC__
    // Bodies of megabytes come and go. After each large free glibc raises its mmap threshold,
    // so the next bodies come from the heap and stay in the process once freed (measured: 139
    // instead of 85 MB under hostile answers); a fixed threshold hands them back.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  });
}

constexpr const char* kTooLarge = "too large";

bool IsHttps(const std::string& url) {
  return url.size() >= 8 && std::equal(url.begin(), url.begin() + 8, "https://", [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

}  // namespace

struct Web::Curl {
  CURLM* multi = nullptr;
  // Requests that failed before reaching curl; they complete on the next poll.
  std::vector<RequestId> failedEarly;
  // What the bodies of all transfers hold now, against the settings' budget.
  int64_t bodiesHeld = 0;
};

struct Web::Transfer {
  static size_t Receive(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    const int64_t need = static_cast<int64_t>(t->received.size() + n);
    if (need > t->bodyLimit || !t->Hold(need)) {
      t->tooLarge = true;
      return 0;  // curl ends the transfer with a write error
    }
    t->received.append(data, n);
    return n;
  }

  // Makes room for `need` bytes within both limits; false when the budget has none left.
  // The body grows by doubling as a string would, but only as far as the limits allow, and
  // while it moves the old and the new buffer both count: what is counted is what is held.
  bool Hold(int64_t need) {
    const auto capacity = static_cast<int64_t>(received.capacity());
    if (need <= capacity) return true;
    const int64_t others = *bodiesHeld - held;
    const int64_t left = bodiesBudget - others - held;
    if (need > left) return false;
    const int64_t grown = std::min({std::max(need, 2 * capacity), bodyLimit, left});
    std::string bigger;
    bigger.reserve(static_cast<size_t>(grown));
    bigger.append(received);
    received.swap(bigger);
    held = static_cast<int64_t>(received.capacity());
    *bodiesHeld = others + held;
    return true;
  }

  RequestId id = 0;
  std::string url;
  CURL* easy = nullptr;
  CURLM* multi = nullptr;  // set while the handle is added to it
  std::string received;
  int64_t bodyLimit = 0;
  int64_t bodiesBudget = 0;
  int64_t* bodiesHeld = nullptr;
  int64_t held = 0;  // this body's share of *bodiesHeld
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};
  CURLcode result = CURLE_OK;
  std::string earlyError;
  std::function<void(Response&)> done;

  ~Transfer() {
    if (multi) curl_multi_remove_handle(multi, easy);
    if (easy) curl_easy_cleanup(easy);
    if (bodiesHeld) *bodiesHeld -= held;
  }
};

Web::Web(engine::World& world) : curl_(std::make_unique<Curl>()) {
  GlobalInit();
  curl_->multi = curl_multi_init();
  world.AddPhaseHook(engine::FramePhase::Dispatch, [this] { Poll(); });
}

Web::~Web() {
  transfers_.clear();  // no callbacks: the world is going away
  if (curl_->multi) curl_multi_cleanup(curl_->multi);
}

RequestId Web::GetText(const std::string& url, double timeoutSeconds, std::function<void(Response&)> done) {
  return Start(url, timeoutSeconds, [done = std::move(done)](Response& r) {
    if (done) done(r);
  });
}

RequestId Web::GetBytes(const std::string& url, double timeoutSeconds,
                        std::function<void(const BytesResponse&)> done) {
  return Start(url, timeoutSeconds, [done = std::move(done)](Response& r) {
    if (!done) return;
    BytesResponse b{r.ok, r.status, std::vector<uint8_t>(r.body.begin(), r.body.end()), std::move(r.error), r.timedOut};
    done(b);
  });
}

RequestId Web::Start(const std::string& url, double timeoutSeconds, std::function<void(Response&)> done) {
  auto t = std::make_unique<Transfer>();
  t->id = nextId_++;
  t->url = url;
  t->done = std::move(done);
  t->bodyLimit = engine::Settings::Get().webBodyLimitBytes;
  t->bodiesBudget = engine::Settings::Get().webBodiesInFlightLimitBytes;
  t->bodiesHeld = &curl_->bodiesHeld;
  engine::Log::Trace("web", "GET " + url);

  t->easy = curl_easy_init();
  CURLcode set = t->easy ? CURLE_OK : CURLE_FAILED_INIT;
  auto opt = [&](CURLoption o, auto v) {
    if (set == CURLE_OK) set = curl_easy_setopt(t->easy, o, v);
  };
  opt(CURLOPT_URL, url.c_str());
  opt(CURLOPT_PROTOCOLS_STR, "http,https");
  // A request that started encrypted stays so: no redirect down to plain http.
  opt(CURLOPT_REDIR_PROTOCOLS_STR, IsHttps(url) ? "https" : "http,https");
  opt(CURLOPT_FOLLOWLOCATION, 1L);
  opt(CURLOPT_MAXREDIRS, kMaxRedirects);
  opt(CURLOPT_NOSIGNAL, 1L);
  opt(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
  opt(CURLOPT_WRITEDATA, static_cast<void*>(t.get()));
  // A declared length past the limit is refused before any of the body comes.
  opt(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->bodyLimit));
  opt(CURLOPT_ERRORBUFFER, t->errorText);
  opt(CURLOPT_PRIVATE, static_cast<void*>(t.get()));
  if (timeoutSeconds > 0) opt(CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(std::min(timeoutSeconds, 1e9) * 1000.0)));

  if (set == CURLE_OK) {
    CURLMcode added = curl_multi_add_handle(curl_->multi, t->easy);
    if (added == CURLM_OK) {
      t->multi = curl_->multi;
    } else {
      t->earlyError = curl_multi_strerror(added);
    }
  } else {
    t->result = set;
    t->earlyError = curl_easy_strerror(set);
  }
  if (!t->earlyError.empty()) curl_->failedEarly.push_back(t->id);

  RequestId id = t->id;
  transfers_.emplace(id, std::move(t));
  return id;
}

bool Web::Cancel(RequestId id) {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return false;
  engine::Log::Trace("web", it->second->url + " -> cancelled");
  transfers_.erase(it);
  return true;
}

size_t Web::pending() const { return transfers_.size(); }

int64_t Web::bodyBytesHeld() const { return curl_->bodiesHeld; }

void Web::Poll() {
  // Only what is ready now: a callback that starts a request sees it finish in a later frame.
  std::vector<RequestId> ready;
  ready.swap(curl_->failedEarly);

  int running = 0;
  curl_multi_perform(curl_->multi, &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(curl_->multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    void* priv = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
    auto* t = static_cast<Transfer*>(priv);
    t->result = msg->data.result;
    curl_multi_remove_handle(curl_->multi, t->easy);
    t->multi = nullptr;
    ready.push_back(t->id);
  }

  for (RequestId id : ready) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) continue;  // cancelled by an earlier callback
    std::unique_ptr<Transfer> t = std::move(it->second);
    transfers_.erase(it);
    Finish(*t);
  }
}

void Web::Finish(Transfer& t) {
  Response r;
  long status = 0;
  if (t.earlyError.empty()) curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  r.status = static_cast<int>(status);
  r.body = std::move(t.received);

  bool transferred = false;
  if (!t.earlyError.empty()) {
    r.error = t.earlyError;
  } else if (t.tooLarge || t.result == CURLE_FILESIZE_EXCEEDED) {
    r.error = kTooLarge;
    r.body = std::string();  // frees it, where clear() would keep its megabytes
  } else if (t.result == CURLE_OPERATION_TIMEDOUT) {
    r.error = "timeout";
    r.timedOut = true;
  } else if (t.result != CURLE_OK) {
    r.error = t.errorText[0] ? t.errorText : curl_easy_strerror(t.result);
  } else {
    transferred = true;
    r.ok = r.status >= 200 && r.status <= 299;
    if (!r.ok) r.error = "HTTP " + std::to_string(r.status);
  }

  if (transferred) {
    engine::Log::Trace("web", t.url + " -> " + std::to_string(r.status) + ", " + std::to_string(r.body.size()) + " bytes");
  } else {
    engine::Log::Trace("web", t.url + " -> failed: " + r.error);
  }
  if (t.done) t.done(r);
}

namespace {
struct UrlTable {
  std::mutex mutex;
  std::map<std::string, std::string> urls;
};
UrlTable& Table() {
  static UrlTable table;
  return table;
}
}  // namespace

void Urls::Set(const std::string& name, const std::string& url) {
  std::lock_guard lock(Table().mutex);
  Table().urls[name] = url;
}

std::string Urls::Get(const std::string& name, const std::string& defaultUrl) {
  std::lock_guard lock(Table().mutex);
  auto it = Table().urls.find(name);
  return it == Table().urls.end() ? defaultUrl : it->second;
}

void Urls::Reset() {
  std::lock_guard lock(Table().mutex);
  Table().urls.clear();
}

}  // namespace net
