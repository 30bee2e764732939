/*
 * Exercises the HTTP client of a world against a server on the loopback address. A request is
 * started with GetText or GetBytes, and its callback runs only while the world is being stepped,
 * so the tests step until a result shows up. They cover results and errors, timeouts, redirects,
 * size limits, cancelling, the thread and phase of callbacks, the log, and what happens to
 * requests when the world goes away. The last test covers the table of named base urls.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "net/Web.h"
#include "support/LoopbackServer.h"
#include "support/TimingScale.h"

namespace {

using namespace std::chrono_literals;

class WebTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::Clear(); }
  // Settings are shared by the whole process, so limits lowered by one test must be put back
  // before the next.
  void TearDown() override { engine::Settings::Reset(); }

  // Turns the asynchronous request into a blocking one by stepping the world until the callback
  // has stored its response. If none comes in time the test is marked failed and an empty response
  // is returned, so the caller's checks can still run.
  net::Response Get(const std::string& url, double timeout = 5) {
    std::optional<net::Response> got;
    web.GetText(url, timeout, [&](const net::Response& r) { got = r; });
    EXPECT_TRUE(StepWorldUntil(world, [&] { return got.has_value(); })) << url;
    return got.value_or(net::Response{});
  }

  // Steps for a stretch of real time, for checks that something does not happen.
  void StepFor(double wallSeconds) {
    // The condition is never true, so the stepping runs for the whole stretch.
    StepWorldUntil(world, [] { return false; }, wallSeconds);
  }

  LoopbackServer server;  // outlives the world, as a remote server would
  engine::World world;
  // Bound from world, so it has to be declared after it.
  net::Web& web = world.Module<net::Web>();
};

TEST_F(WebTest, GetsTextWithStatus) {
  server.Serve("/hello", "candy ok");
  net::Response r = Get(server.url("/hello?lang=en"));
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "candy ok");
  EXPECT_EQ(r.error, "");
  EXPECT_FALSE(r.timedOut);
  // The server counts hits by path alone; the query string sent above is not part of the key.
  EXPECT_EQ(server.hits("/hello"), 1);
  EXPECT_EQ(server.lastHeaders()["host"], "127.0.0.1:" + std::to_string(server.port()));
  EXPECT_EQ(web.pending(), 0u);
}

TEST_F(WebTest, GetsBytesUnchanged) {
  // The length is given because the data holds zero bytes; without it the string would end at the
  // first one and the test would miss everything after it.
  const std::string raw("\x89PNG\r\n\x1a\n\0\xff\x00\x7f", 12);
  server.Serve("/icon.png", raw, 200, "image/png");
  std::optional<net::BytesResponse> got;
  web.GetBytes(server.url("/icon.png"), 5, [&](const net::BytesResponse& r) { got = r; });
  ASSERT_TRUE(StepWorldUntil(world, [&] { return got.has_value(); }));
  EXPECT_TRUE(got->ok);
  EXPECT_EQ(got->body, std::vector<uint8_t>(raw.begin(), raw.end()));
}

TEST_F(WebTest, ErrorStatusIsNotOkButKeepsStatusAndBody) {
  // The 302 is sent here with Serve and not with Redirect; it comes back as a failed response with
  // its own status and body, like the 404 and the 500.
  for (int status : {404, 500, 302}) {
    SCOPED_TRACE(status);
    std::string path = "/status" + std::to_string(status);
    server.Serve(path, "oops " + std::to_string(status), status);
    net::Response r = Get(server.url(path));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, status);
    EXPECT_EQ(r.body, "oops " + std::to_string(status));
    EXPECT_FALSE(r.error.empty());
    EXPECT_FALSE(r.timedOut);
  }
}

TEST_F(WebTest, TimesOutWhenTheServerIsSlow) {
  server.Serve("/slow", "late");
  // The order of the three times matters: the request gives up after 0.3 s, the check allows up to
  // 2 s, and the server answers after 3 s. A result within the bound can therefore only come from
  // the timeout. Status 0 means that no answer had begun.
  server.Delay("/slow", ScaledSeconds(3));
  auto start = std::chrono::steady_clock::now();
  net::Response r = Get(server.url("/slow"), 0.3);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::duration<double>(ScaledSeconds(2)));
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.timedOut);
  EXPECT_EQ(r.error, "timeout");
  EXPECT_EQ(r.status, 0);
}

TEST_F(WebTest, BrokenTransfersFail) {
  // Announces 100 bytes but sends only the three of the text, so the status line arrives and the
  // body never completes.
  server.Truncate("/cut", "abc", 100);
  server.Drop("/drop");
  struct Case {
    std::string url;
    int status;
  };
  const Case cases[] = {
      {"http://127.0.0.1:" + std::to_string(LoopbackServer::RefusedPort()) + "/x", 0},
      {server.url("/cut"), 200},  // the answer began, then stopped short of its length
      {server.url("/drop"), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    net::Response r = Get(c.url);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, c.status);
    EXPECT_FALSE(r.error.empty());
    EXPECT_FALSE(r.timedOut);
  }
  // A dropped connection is not tried again behind the caller's back.
  EXPECT_EQ(server.hits("/drop"), 1);
}

TEST_F(WebTest, RequestsThatCannotStartCompleteOnTheNextStep) {
  for (const std::string url : {"not a url", "file:///etc/hostname", "ftp://127.0.0.1/x"}) {
    SCOPED_TRACE(url);
    std::optional<net::Response> got;
    web.GetText(url, 5, [&](const net::Response& r) { got = r; });
    // Even a url that is refused at once is not reported from inside GetText. The callback waits
    // for a step, so callers meet the same order of events for every outcome.
    EXPECT_FALSE(got.has_value());
    ASSERT_TRUE(StepWorldUntil(world, [&] { return got.has_value(); }));
    EXPECT_FALSE(got->ok);
    EXPECT_EQ(got->status, 0);
    EXPECT_EQ(got->body, "");
    EXPECT_FALSE(got->error.empty());
  }
}

TEST_F(WebTest, FollowsRedirectsOnlyOverHttp) {
  server.Serve("/new", "moved here");
  server.Redirect("/old", "/new");
  // A redirect from http to a file url is not followed. The response stays at the redirect itself,
  // with status 302 and ok false.
  server.Redirect("/sneaky", "file:///etc/hostname");
  net::Response moved = Get(server.url("/old"));
  EXPECT_TRUE(moved.ok);
  EXPECT_EQ(moved.body, "moved here");
  net::Response sneaky = Get(server.url("/sneaky"));
  EXPECT_FALSE(sneaky.ok);
  EXPECT_EQ(sneaky.status, 302);
  EXPECT_EQ(sneaky.body, "");  // the local file was not read
}

TEST_F(WebTest, AnAnswerPastTheBodyLimitFailsAsTooLarge) {
  EXPECT_EQ(engine::Settings::Get().webBodyLimitBytes, 32 << 20) << "the default";
  // The limit is inclusive: a body of 1000 bytes passes and one of 1001 fails.
  ASSERT_TRUE(engine::Settings::Apply("webBodyLimitBytes", "1000"));
  server.Serve("/fits", std::string(1000, 'a'));
  server.Serve("/big", std::string(1001, 'a'));
  EXPECT_TRUE(Get(server.url("/fits")).ok);
  net::Response big = Get(server.url("/big"));
  EXPECT_FALSE(big.ok);
  EXPECT_EQ(big.error, "too large");
  EXPECT_TRUE(big.body.empty()) << "nothing of it is kept";
  EXPECT_TRUE(engine::Log::Contains("web", "/big -> failed: too large"));
  // Zero is not accepted as a limit; Apply reports that by returning false.
  EXPECT_FALSE(engine::Settings::Apply("webBodyLimitBytes", "0"));
}

TEST_F(WebTest, BodiesInFlightShareOneBudget) {
  EXPECT_EQ(engine::Settings::Get().webBodiesInFlightLimitBytes, 64 << 20) << "the default";
  ASSERT_TRUE(engine::Settings::Apply("webBodiesInFlightLimitBytes", "3000"));
  // The stalled answer holds 2000 of the 3000 bytes and never finishes. That leaves 1000: a body
  // of 500 fits, while one of 1500 would make 3500 and fails, although it is far below the limit
  // for a single body.
  server.Stall("/stalled", std::string(2000, 's'));
  server.Serve("/fits", std::string(500, 'f'));
  server.Serve("/over", std::string(1500, 'o'));
  bool stalledDone = false;
  // The long timeout keeps this request alive while the others run; if it ended early, its share
  // would be free and the 1500 bytes would fit.
  const net::RequestId stalled = web.GetText(server.url("/stalled"), 30, [&](const net::Response&) { stalledDone = true; });
  // The other requests may start only when the 2000 bytes have arrived, or the budget would not
  // yet be used up.
  ASSERT_TRUE(StepWorldUntil(world, [&] { return web.bodyBytesHeld() >= 2000; }));
  EXPECT_TRUE(Get(server.url("/fits")).ok);
  net::Response over = Get(server.url("/over"));
  EXPECT_FALSE(over.ok);
  EXPECT_EQ(over.error, "too large");
  EXPECT_TRUE(over.body.empty());
  EXPECT_TRUE(engine::Log::Contains("web", "/over -> failed: too large"));
  // Once the stalled answer is gone, its share is free again.
  EXPECT_TRUE(web.Cancel(stalled));
  EXPECT_EQ(web.bodyBytesHeld(), 0);
  EXPECT_TRUE(Get(server.url("/over")).ok);
  EXPECT_FALSE(stalledDone);
  EXPECT_FALSE(engine::Settings::Apply("webBodiesInFlightLimitBytes", "-1"));
}

TEST_F(WebTest, CancelledRequestNeverCallsBack) {
  server.Serve("/slow", "late");
  server.Delay("/slow", 0.2);
  bool called = false;
  net::RequestId id = web.GetText(server.url("/slow"), 5, [&](const net::Response&) { called = true; });
  // Waiting for the hit makes sure the request is in flight when it is cancelled, and not still
  // unsent.
  ASSERT_TRUE(StepWorldUntil(world, [&] { return server.hits("/slow") == 1; }));
  EXPECT_EQ(web.pending(), 1u);
  EXPECT_TRUE(web.Cancel(id));
  // The id is no longer pending, so a second cancel finds nothing and returns false.
  EXPECT_FALSE(web.Cancel(id));
  EXPECT_EQ(web.pending(), 0u);
  // Longer than the server's delay of 0.2 s, so a late answer would have had time to call back.
  StepFor(0.5);
  EXPECT_FALSE(called);
}

TEST_F(WebTest, CompletesOnTheMainThreadInTheDispatchStep) {
  server.Serve("/a", "a");
  const auto mainThread = std::this_thread::get_id();
  int calls = 0;
  std::thread::id seenThread;
  engine::FramePhase seenPhase = engine::FramePhase::Idle;
  web.GetText(server.url("/a"), 5, [&](const net::Response&) {
    ++calls;
    seenThread = std::this_thread::get_id();
    seenPhase = world.phase();
  });
  // Nothing happens between steps, however long the wait.
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(calls, 0);
  ASSERT_TRUE(StepWorldUntil(world, [&] { return calls > 0; }));
  // Steps on after the first call to show that the callback does not run a second time.
  StepFor(0.1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seenThread, mainThread);
  EXPECT_EQ(seenPhase, engine::FramePhase::Dispatch);
}

TEST_F(WebTest, ACallbackCanStartTheNextRequest) {
  // A fallback chain: the first server answers 404, the second one serves.
  server.Serve("/cdn/data.json", "missing", 404);
  server.Serve("/main/data.json", "{}");
  std::optional<net::Response> second;
  web.GetText(server.url("/cdn/data.json"), 5, [&](const net::Response& first) {
    EXPECT_FALSE(first.ok);
    // Starts a request while the client is handing out results, so the set of pending requests
    // must bear being added to at that moment.
    web.GetText(server.url("/main/data.json"), 5, [&](const net::Response& r) { second = r; });
  });
  ASSERT_TRUE(StepWorldUntil(world, [&] { return second.has_value(); }));
  EXPECT_TRUE(second->ok);
  EXPECT_EQ(server.requests(), (std::vector<std::string>{"/cdn/data.json", "/main/data.json"}));
}

TEST_F(WebTest, TracesEachRequestAndItsResult) {
  server.Serve("/hello", "candy ok");
  server.Serve("/gone", "no", 404);
  const std::string refused = "http://127.0.0.1:" + std::to_string(LoopbackServer::RefusedPort()) + "/x";
  Get(server.url("/hello"));
  Get(server.url("/gone"));
  net::Response failed = Get(refused);

  std::vector<std::string> lines;
  for (const auto& l : engine::Log::Lines("web")) lines.push_back(l.text);
  // Get waits for each result before the next request starts, so the lines come in pairs. A 404 is
  // traced as an answer with its size; only a request without a complete answer is traced as
  // failed.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "GET " + server.url("/hello"),
                       server.url("/hello") + " -> 200, 8 bytes",
                       "GET " + server.url("/gone"),
                       server.url("/gone") + " -> 404, 2 bytes",
                       "GET " + refused,
                       refused + " -> failed: " + failed.error,
                   }));
}

// Makes its own world instead of using the fixture, because the world has to be destroyed in the
// middle of the test while the server lives on. Two kinds of request are pending then: one waiting
// for its answer, and one that has already failed but is due to report in the next step. Neither
// may call back.
TEST(WebShutdown, DestroyingTheWorldDropsPendingRequestsSilently) {
  LoopbackServer server;
  server.Serve("/slow", "late");
  server.Delay("/slow", 0.3);
  bool called = false;
  {
    engine::World world;
    auto& web = world.Module<net::Web>();
    web.GetText(server.url("/slow"), 5, [&](const net::Response&) { called = true; });
    ASSERT_TRUE(StepWorldUntil(world, [&] { return server.hits("/slow") == 1; }));
    web.GetText("not a url", 5, [&](const net::Response&) { called = true; });  // due next step
  }
  EXPECT_FALSE(called);
}

// The fallback is passed with each Get and not remembered: after Reset the same name returns
// whatever default the new call brings. The table is shared by the process, so the test resets it
// before and after.
TEST(UrlsTest, NamedBaseUrlsFallBackToTheirDefault) {
  net::Urls::Reset();
  EXPECT_EQ(net::Urls::Get("service", "https://example.invalid/"), "https://example.invalid/");
  net::Urls::Set("service", "http://127.0.0.1:9/");
  EXPECT_EQ(net::Urls::Get("service", "https://example.invalid/"), "http://127.0.0.1:9/");
  net::Urls::Reset();
  EXPECT_EQ(net::Urls::Get("service", "fallback"), "fallback");
}

}  // namespace
