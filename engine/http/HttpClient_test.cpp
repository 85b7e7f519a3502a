/*
 * Exercises HttpClient over real sockets on the loopback address. Most tests share a fixture whose
 * server echoes a request or answers with a chosen status; others use a listener that stays
 * silent, a server with sized bodies or one sending fixed bytes. Since callbacks run only inside
 * Pump, a test sends, pumps until a captured variable is filled and then checks it. Captured log
 * lines and the server's hit count show what was reported and what reached the server.
 */
#include "engine/http/HttpClient.h"

#include "engine/http/testing/CannedAnswerServer.h"
#include "engine/http/testing/LoopbackServer.h"
#include "engine/http/testing/PumpUntil.h"
#include "engine/http/testing/SilentListener.h"
#include "engine/log/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;

HttpClientOptions LoopbackOptions() {
    HttpClientOptions options;
    options.connectTimeout = 2s;
    options.totalTimeout = 5s;
    options.allowPlainHttpToLoopback = true;
    return options;
}

// Sends one request and pumps until its callback has run.
HttpResponse Fetch(HttpClient& client, const HttpRequest& request) {
    std::optional<HttpResponse> response;
    client.Send(request, [&](HttpResponse answer) { response = std::move(answer); });
    EXPECT_TRUE(PumpUntil(client, [&] { return response.has_value(); }));
    // If no callback came, the expectation above has already failed; the blank response lets the
    // caller's checks run without reading an empty optional.
    return response.value_or(HttpResponse{});
}

// Members are destroyed in reverse order: the client goes before the server it talks to, and the
// server before the counter its handlers raise. The counter is atomic because handlers run on the
// server's threads, not the test's.
class HttpClientTest : public ::testing::Test {
protected:
    HttpClientTest() {
        // Echoes what arrived, so tests can see what was sent.
        auto echo = [this](const httplib::Request& request, httplib::Response& answer) {
            ++hits_;
            answer.set_header("X-Answer", "42");
            answer.set_content("method=" + request.method + " auth=" + request.get_header_value("Authorization") +
                                   " type=" + request.get_header_value("Content-Type") + " body=" + request.body,
                               "text/plain");
        };
        // Both methods share a handler, so the echoed "method=" shows which one the client chose.
        server_.Routes().Get("/echo", echo);
        server_.Routes().Post("/echo", echo);
        auto status = [this](const httplib::Request& request, httplib::Response& answer) {
            ++hits_;
            answer.status = std::stoi(request.matches[1]);
            // The redirect leads to a route that also counts hits, so following it would raise
            // hits_ to 2.
            if (answer.status == 302) answer.set_header("Location", "/echo");
            answer.set_content(R"({"token":"fresh"})", "application/json");
        };
        server_.Routes().Get(R"(/status/(\d+))", status);
        server_.Routes().Post(R"(/status/(\d+))", status);
        server_.Start();
    }

    std::atomic<int> hits_ = 0;
    LoopbackServer server_;
    HttpClient client_{LoopbackOptions()};
};

TEST_F(HttpClientTest, GetSendsHeadersAndReadsBodyAndHeadersLedByStatusLine) {
    const HttpResponse response = Fetch(
        client_, {.url = server_.Url("/echo"),
                  .headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer abc"}}});

    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "method=GET auth=Bearer abc type=application/json body=");
    ASSERT_FALSE(response.headers.empty());
    // The status line comes first in the list, under the made-up name "STATUS", ahead of the
    // headers the server sent.
    EXPECT_EQ(response.headers.front(), (HttpHeader{"STATUS", "HTTP/1.1 200 OK"}));
    // Asked for in lower case though the server sent "X-Answer": the lookup must ignore case.
    const std::string* answerHeader = FindHttpHeader(response.headers, "x-answer");
    ASSERT_NE(answerHeader, nullptr);
    EXPECT_EQ(*answerHeader, "42");
}

TEST_F(HttpClientTest, PostSendsTheBodyBytesUnchanged) {
    // Longer than the size at which curl would otherwise wait for "100 Continue".
    const std::string body = R"({"nick":"Ñandú \"quoted\"","pad":")" + std::string(3000, 'x') + R"("})";
    const HttpResponse response =
        Fetch(client_, {.url = server_.Url("/echo"), .body = body, .headers = {{"Content-Type", "application/json"}}});

    EXPECT_EQ(response.error, "");
    // The raw literal keeps its backslashes, and the name holds multi-byte characters, so
    // unescaping or re-encoding on the way would change the echo.
    EXPECT_EQ(response.body, "method=POST auth= type=application/json body=" + body);
}

TEST_F(HttpClientTest, EmptyBodyIsStillAPost) {
    // An empty body is not the same as no body: leaving the field out, as the GET tests do, sends
    // a GET.
    const HttpResponse response = Fetch(client_, {.url = server_.Url("/echo"), .body = ""});

    EXPECT_EQ(response.error, "");
    EXPECT_THAT(response.body, ::testing::StartsWith("method=POST "));
    EXPECT_THAT(response.body, ::testing::EndsWith(" body="));
}

// One status code and the error text it must give. The other checks on the answer are the same for
// each code.
struct StatusCase {
    int code;
    std::string error; // expected error text: the status line, or empty
};

class HttpStatusTest : public HttpClientTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(HttpStatusTest, ErrorTextIsTheStatusLineForAnythingButSuccess) {
    const StatusCase& expected = GetParam();
    const HttpResponse response = Fetch(client_, {.url = server_.Url("/status/" + std::to_string(expected.code))});

    EXPECT_EQ(response.status, expected.code);
    EXPECT_EQ(response.error, expected.error);
    ASSERT_FALSE(response.headers.empty());
    EXPECT_EQ(response.headers.front().name, "STATUS");
    EXPECT_THAT(response.headers.front().value, ::testing::StartsWith("HTTP/1.1 " + std::to_string(expected.code)));
    if (!expected.error.empty()) {
        // The error and the first header must be the same text, so a caller can read the status
        // line from either.
        EXPECT_EQ(response.error, response.headers.front().value);
    }
    // Failed answers keep their body: an expired session's answer carries the new token.
    EXPECT_EQ(response.body, R"({"token":"fresh"})");
    // A redirect is an answer like any other: its target is never asked.
    EXPECT_EQ(hits_, 1);
}

// 299 is the upper edge of success. 302 counts as a failure here because Send follows no
// redirects.
INSTANTIATE_TEST_SUITE_P(Statuses, HttpStatusTest,
                         ::testing::Values(StatusCase{200, ""}, StatusCase{201, ""}, StatusCase{299, ""},
                                           StatusCase{302, "HTTP/1.1 302 Found"},
                                           StatusCase{400, "HTTP/1.1 400 Bad Request"},
                                           StatusCase{401, "HTTP/1.1 401 Unauthorized"},
                                           StatusCase{404, "HTTP/1.1 404 Not Found"},
                                           StatusCase{500, "HTTP/1.1 500 Internal Server Error"},
                                           StatusCase{503, "HTTP/1.1 503 Service Unavailable"}));

// 440 is not a registered status, so the test fixes the start of the line and leaves the reason
// phrase to the server.
TEST_F(HttpClientTest, UnlistedStatusCodeStillGivesItsStatusLine) {
    const HttpResponse response = Fetch(client_, {.url = server_.Url("/status/440")});

    EXPECT_EQ(response.status, 440);
    EXPECT_THAT(response.error, ::testing::StartsWith("HTTP/1.1 440"));
    EXPECT_THAT(response.error, HasSubstr("440"));
}

TEST(HttpClientTransportTest, RefusedConnectionGivesTheTransportError) {
    int closedPort = 0;
    {
        const SilentListener listener;
        // The port is noted while the listener holds it and used after the scope has closed it, so
        // the connection is refused instead of left hanging.
        closedPort = listener.Port();
    }
    HttpClient client(LoopbackOptions());
    const HttpResponse response = Fetch(client, {.url = "http://127.0.0.1:" + std::to_string(closedPort) + "/"});

    // Leaves out the first letter to accept both "Connect" and "connect" in curl's wording.
    EXPECT_THAT(response.error, HasSubstr("onnect"));
    EXPECT_EQ(response.status, 0);
    EXPECT_TRUE(response.headers.empty());
    EXPECT_EQ(response.body, "");
}

TEST(HttpClientTransportTest, ServerThatNeverAnswersTimesOut) {
    const SilentListener listener;
    HttpClientOptions options = LoopbackOptions();
    // 300 ms is well under the 2 s allowed for connecting, so the bound on the whole request is
    // the one that ends it.
    options.totalTimeout = 300ms;
    HttpClient client(options);
    const HttpResponse response = Fetch(client, {.url = "http://127.0.0.1:" + std::to_string(listener.Port()) + "/"});

    EXPECT_THAT(response.error, HasSubstr("timed out"));
    EXPECT_EQ(response.status, 0);
    EXPECT_TRUE(response.headers.empty());
}

// An address built from its parts, with the option that could allow it. The server's port is added
// when the test runs.
struct RefusedAddressCase {
    std::string label;
    bool allowPlainHttpToLoopback;
    std::string scheme;
    std::string host;
};

class HttpRefusedAddressTest : public HttpClientTest, public ::testing::WithParamInterface<RefusedAddressCase> {};

TEST_P(HttpRefusedAddressTest, IsRefusedWithoutReachingTheServer) {
    const RefusedAddressCase& address = GetParam();
    HttpClientOptions options = LoopbackOptions();
    options.allowPlainHttpToLoopback = address.allowPlainHttpToLoopback;
    HttpClient client(options);
    // Takes the text from the last colon on, so a base address ending in ":8080" gives ":8080".
    const std::string port = server_.Url("").substr(server_.Url("").rfind(':'));
    // Without a scheme the "://" goes too, leaving the bare host, port and path.
    const std::string url = (address.scheme.empty() ? "" : address.scheme + "://") + address.host + port + "/echo";
    const HttpResponse response = Fetch(client, {.url = url});

    EXPECT_NE(response.error, "");
    EXPECT_EQ(response.status, 0);
    // The server does listen on this port, so zero hits means that no request arrived, beyond the
    // call having failed.
    EXPECT_EQ(hits_, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, HttpRefusedAddressTest,
    ::testing::Values(RefusedAddressCase{"PlainHttpWhenNotAllowed", false, "http", "127.0.0.1"},
                      RefusedAddressCase{"PlainHttpToAHostName", true, "http", "localhost"},
                      RefusedAddressCase{"PlainHttpToAnotherLoopbackAddress", true, "http", "127.0.0.2"},
                      RefusedAddressCase{"AnotherProtocol", true, "ftp", "127.0.0.1"},
                      RefusedAddressCase{"NoScheme", true, "", "127.0.0.1"}),
    [](const auto& info) { return info.param.label; });

// One header that must be refused. The label becomes the test's name, so it has to be made of
// letters, digits or underscores.
struct BadHeaderCase {
    std::string label;
    HttpHeader header;
};

class HttpBadHeaderTest : public HttpClientTest, public ::testing::WithParamInterface<BadHeaderCase> {};

TEST_P(HttpBadHeaderTest, IsRefusedDuringTheNextPumpWithoutSending) {
    int calls = 0;
    HttpResponse response;
    // A valid header goes first, so the check has to look past the first one in the list.
    client_.Send({.url = server_.Url("/echo"), .headers = {{"Accept", "*/*"}, GetParam().header}},
                 [&](HttpResponse answer) {
                     ++calls;
                     response = std::move(answer);
                 });
    // The refusal is already known, yet Send does not run the callback itself; it waits in the
    // queue for the Pump below.
    EXPECT_EQ(calls, 0);
    client_.Pump();

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(response.error, "a request header has an invalid name or a line break");
    EXPECT_EQ(hits_, 0);
}

// The NUL case gives its length of 3, because a string built from the bare literal would end at
// the NUL and hold just "a".
INSTANTIATE_TEST_SUITE_P(
    Headers, HttpBadHeaderTest,
    ::testing::Values(BadHeaderCase{"LineBreakInValue", {"X-Note", "a\r\nX-Injected: 1"}},
                      BadHeaderCase{"BareNewlineInValue", {"X-Note", "a\nb"}},
                      BadHeaderCase{"NulInValue", {"X-Note", std::string("a\0b", 3)}},
                      BadHeaderCase{"EmptyName", {"", "value"}},
                      BadHeaderCase{"SpaceInName", {"X Note", "value"}},
                      BadHeaderCase{"ColonInName", {"X:Note", "value"}},
                      BadHeaderCase{"LineBreakInName", {"X-Note\r\nX-Injected", "1"}}),
    [](const auto& info) { return info.param.label; });

TEST_F(HttpClientTest, CallbacksRunOnThePumpingThreadOnlyDuringAPump) {
    const std::thread::id mainThread = std::this_thread::get_id();
    // Set around each Pump below, so a callback run from Send or Wait would find it false and
    // fail.
    bool pumping = false;
    int calls = 0;
    auto check = [&](HttpResponse response) {
        EXPECT_TRUE(pumping);
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        EXPECT_EQ(response.error, "");
        ++calls;
    };
    client_.Send({.url = server_.Url("/echo")}, check);
    client_.Send({.url = server_.Url("/echo"), .body = "x"}, check);
    // The 404 needs its own callback, since check expects an empty error. Failures must keep to
    // the same thread and timing rules.
    client_.Send({.url = server_.Url("/status/404")}, [&](HttpResponse response) {
        EXPECT_TRUE(pumping);
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        EXPECT_NE(response.error, "");
        ++calls;
    });
    EXPECT_EQ(calls, 0);

    // The deadline lies beyond the 5 s time-out, so a slow request ends with its own error before
    // the loop gives up.
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    while (calls < 3 && std::chrono::steady_clock::now() < giveUp) {
        pumping = true;
        client_.Pump();
        pumping = false;
        // Sleeps until there is something to do, for 50 ms at the most, instead of spinning.
        client_.Wait(50ms);
    }
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(client_.PendingCount(), 0u);
}

TEST_F(HttpClientTest, CallbackMaySendTheNextRequest) {
    std::optional<HttpResponse> second;
    client_.Send({.url = server_.Url("/status/440")}, [&](HttpResponse first) {
        // As an expired session is answered: the same call again with the new token.
        client_.Send({.url = server_.Url("/echo"), .headers = {{"Authorization", "Bearer " + first.body}}},
                     [&](HttpResponse answer) { second = std::move(answer); });
    });
    // Waits on the second answer, which can exist only after the first callback has sent its
    // request from inside a Pump.
    ASSERT_TRUE(PumpUntil(client_, [&] { return second.has_value(); }));

    EXPECT_EQ(second->error, "");
    // The first answer's whole body was used as the token, so its JSON comes back inside the
    // echoed header.
    EXPECT_EQ(second->body, R"(method=GET auth=Bearer {"token":"fresh"} type= body=)");
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack) {
    bool cancelledCalled = false;
    std::optional<HttpResponse> kept;
    const HttpRequestId cancelled =
        client_.Send({.url = server_.Url("/echo")}, [&](HttpResponse) { cancelledCalled = true; });
    client_.Send({.url = server_.Url("/echo")}, [&](HttpResponse answer) { kept = std::move(answer); });
    client_.Cancel(cancelled);
    // The cancelled request leaves the count at once, without a Pump.
    EXPECT_EQ(client_.PendingCount(), 1u);

    // The request sent after the cancelled one runs to its end, which gives a stray callback time
    // to show itself.
    ASSERT_TRUE(PumpUntil(client_, [&] { return kept.has_value(); }));
    EXPECT_FALSE(cancelledCalled);
    EXPECT_EQ(client_.PendingCount(), 0u);
}

TEST_F(HttpClientTest, CancelAllDropsActiveAndAlreadyFinishedRequests) {
    const SilentListener silent;
    int calls = 0;
    client_.Send({.url = "http://127.0.0.1:" + std::to_string(silent.Port()) + "/"}, [&](HttpResponse) { ++calls; });
    // Refused at once: already finished, its callback waiting for a pump.
    client_.Send({.url = server_.Url("/echo"), .headers = {{"", ""}}}, [&](HttpResponse) { ++calls; });
    // One request is active and the other finished but not delivered; both count as pending until
    // a callback runs.
    EXPECT_EQ(client_.PendingCount(), 2u);

    client_.CancelAll();
    EXPECT_EQ(client_.PendingCount(), 0u);
    // A queued callback would run in this Pump, so the zero below shows the queue was emptied too.
    client_.Pump();
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, CallbackMayCancelAnotherFinishedRequest) {
    HttpRequestId second = 0;
    bool secondCalled = false;
    // Both are refused at once, so both are finished before the first pump.
    client_.Send({.url = server_.Url("/echo"), .headers = {{"", ""}}}, [&](HttpResponse) { client_.Cancel(second); });
    // The first callback captures second by reference and reads it during the Pump, by when the id
    // has been assigned. The queue is first in, first out, so the cancelling callback runs before
    // the one it cancels.
    second = client_.Send({.url = server_.Url("/echo"), .headers = {{"", ""}}}, [&](HttpResponse) { secondCalled = true; });
    client_.Pump();

    EXPECT_FALSE(secondCalled);
    EXPECT_EQ(client_.PendingCount(), 0u);
}

// The inner scope ends the client while the listener is still open, so destruction is what stops
// the requests, not a closed connection. A picture download is included because its callback is
// wrapped in another.
TEST(HttpClientShutdownTest, DestroyingTheClientCancelsPendingRequests) {
    const SilentListener silent;
    int calls = 0;
    {
        HttpClient client(LoopbackOptions());
        client.Send({.url = "http://127.0.0.1:" + std::to_string(silent.Port()) + "/"}, [&](HttpResponse) { ++calls; });
        client.DownloadImage("http://127.0.0.1:" + std::to_string(silent.Port()) + "/p.png",
                             [&](HttpImageResponse) { ++calls; });
        client.Pump(); // the transfers are under way
    }
    EXPECT_EQ(calls, 0);
}

// Puts a recognisable text in each place that must stay out of the log: a header, the request body
// and the query. The first request has a name and is logged by it; the second has none and is
// logged by method and host.
TEST_F(HttpClientTest, FailureLogLineNamesTheCallAndStatusOnly) {
    const std::string credential = "Basic Y3JlZGVudGlhbDpzZWNyZXQ=";
    const std::string password = "hunter2-password";
    const std::string queryToken = "query-token-123";
    LogCapture log;
    Fetch(client_, {.url = server_.Url("/status/401?session=" + queryToken),
                    .body = R"({"password":")" + password + R"("})",
                    .headers = {{"Authorization", credential}},
                    .name = "UserServices Login"});
    Fetch(client_, {.url = server_.Url("/status/500?session=" + queryToken), .headers = {{"Authorization", credential}}});
    Fetch(client_, {.url = server_.Url("/echo"), .headers = {{"Authorization", credential}}});

    // Comparing the whole list also proves that the third request, which succeeds, logs nothing.
    EXPECT_EQ(log.Lines(), (std::vector<LogLine>{
                               {LogLevel::Warning, "HTTP UserServices Login failed: HTTP/1.1 401 Unauthorized"},
                               {LogLevel::Warning, "HTTP GET 127.0.0.1 failed: HTTP/1.1 500 Internal Server Error"},
                           }));
    for (const LogLine& line : log.Lines()) {
        // Besides the texts sent, "fresh" stands for the answer's body and "/status" for the
        // address path.
        for (const std::string& secret : {credential, password, queryToken, std::string("fresh"), std::string("/status")}) {
            EXPECT_THAT(line.message, ::testing::Not(HasSubstr(secret)));
        }
    }
}

// A body size, how it is sent and whether it must be accepted. With a length announced the client
// can refuse early; a chunked body has to be counted as it arrives.
struct AnswerSizeCase {
    std::string label;
    std::size_t bytes;
    bool chunked; // no length announced: only the bytes received can tell
    int status;
    bool accepted;
};

// Serves bodies whose size, status and framing are read from the path, so one route covers the
// whole table.
class HttpAnswerSizeTest : public ::testing::TestWithParam<AnswerSizeCase> {
protected:
    static constexpr std::size_t kBound = 64 * 1024;

    HttpAnswerSizeTest() {
        server_.Routes().Get(R"(/bytes/(\d+)/(\d+)/(\w+))", [](const httplib::Request& request, httplib::Response& answer) {
            answer.status = std::stoi(request.matches[2]);
            // Shared because the chunk provider runs after this handler has returned; its copy of
            // the pointer keeps the body alive.
            const auto body = std::make_shared<std::string>(std::stoul(request.matches[1]), 'x');
            if (request.matches[3] == "length") {
                answer.set_content(*body, "text/plain");
                return;
            }
            answer.set_chunked_content_provider("text/plain", [body](std::size_t offset, httplib::DataSink& sink) {
                if (offset >= body->size()) {
                    sink.done();
                    return true;
                }
                // Sends 16 KiB at a time: a body of 65537 bytes goes out as four full pieces and a
                // last one of a single byte.
                const std::size_t piece = std::min<std::size_t>(16 * 1024, body->size() - offset);
                return sink.write(body->data() + offset, piece);
            });
        });
        server_.Start();
    }

    // Mirrors the route's pattern: 65537 bytes, status 200 and chunked give
    // "/bytes/65537/200/chunked".
    static std::string Path(std::size_t bytes, int status, bool chunked) {
        return "/bytes/" + std::to_string(bytes) + "/" + std::to_string(status) + (chunked ? "/chunked" : "/length");
    }

    LoopbackServer server_;
};

TEST_P(HttpAnswerSizeTest, AnAnswerLargerThanTheBoundFailsTheCall) {
    const AnswerSizeCase& answer = GetParam();
    HttpClientOptions options = LoopbackOptions();
    options.maxResponseBytes = kBound;
    HttpClient client(options);
    LogCapture log;
    const HttpResponse response =
        Fetch(client, {.url = server_.Url(Path(answer.bytes, answer.status, answer.chunked)), .name = "Big Answer"});

    if (answer.accepted) {
        EXPECT_EQ(response.error, "");
        EXPECT_EQ(response.body.size(), answer.bytes);
        return;
    }
    // The size error takes the place of the status line even when the answer's status is 500, and
    // the part already received is dropped.
    EXPECT_EQ(response.error, "the answer is larger than 65536 bytes");
    EXPECT_EQ(response.body, "");
    EXPECT_EQ(log.Lines(), (std::vector<LogLine>{
                               {LogLevel::Warning, "HTTP Big Answer failed: the answer is larger than 65536 bytes"}}));
}

// The bound itself is allowed: 65536 bytes pass and 65537 fail, in both framings. The 8 MiB cases
// go far beyond it, one of them with a failed status.
INSTANTIATE_TEST_SUITE_P(
    Sizes, HttpAnswerSizeTest,
    ::testing::Values(AnswerSizeCase{"AtTheBound", 64 * 1024, false, 200, true},
                      AnswerSizeCase{"ChunkedAtTheBound", 64 * 1024, true, 200, true},
                      AnswerSizeCase{"OneByteOver", 64 * 1024 + 1, false, 200, false},
                      AnswerSizeCase{"ChunkedOneByteOver", 64 * 1024 + 1, true, 200, false},
                      AnswerSizeCase{"FarOverWithAFailedStatus", 8 * 1024 * 1024, false, 500, false},
                      AnswerSizeCase{"ChunkedFarOver", 8 * 1024 * 1024, true, 200, false}),
    [](const auto& info) { return info.param.label; });

// Leaves the bound at its default and tries both sides of it, 4194304 bytes and one more. The
// bodies are chunked, so no announced length can decide the outcome.
TEST_F(HttpAnswerSizeTest, TheDefaultBoundIsFourMebibytes) {
    HttpClient client(LoopbackOptions());
    const std::size_t bound = HttpClientOptions{}.maxResponseBytes;
    EXPECT_EQ(bound, 4u * 1024 * 1024);

    EXPECT_EQ(Fetch(client, {.url = server_.Url(Path(bound, 200, true))}).error, "");
    EXPECT_EQ(Fetch(client, {.url = server_.Url(Path(bound + 1, 200, true))}).error,
              "the answer is larger than 4194304 bytes");
}

TEST(HttpStatusLineTest, ControlBytesOfAStatusLineReachTheLogEscaped) {
    // Sends fixed bytes, so the status line can carry control characters in its reason phrase.
    const CannedAnswerServer server(
        "HTTP/1.1 503 \x1b[2J\x1b]0;owned\x07\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    HttpClient client(LoopbackOptions());
    LogCapture log;
    const HttpResponse response = Fetch(client, {.url = server.Url("/"), .name = "Status"});

    EXPECT_EQ(response.status, 503);
    // The escape and bell bytes appear as visible \x1b and \x07, while printable text such as
    // "[2J" is unchanged. Written raw, they could act on a terminal showing the log.
    EXPECT_EQ(log.Lines(), (std::vector<LogLine>{
                               {LogLevel::Warning, "HTTP Status failed: HTTP/1.1 503 \\x1b[2J\\x1b]0;owned\\x07"}}));
}

} // namespace
} // namespace engine
