/*
 * Exercises the client over TLS against local servers whose self-signed certificates name a chosen
 * address or host. TlsServer serves a page, a picture and redirect chains, and hands out its
 * certificate file so that Trusting can make a client accept it. Fetch and Download send one
 * request and pump the client until its callback has stored the result. The tests cover which
 * certificates are accepted and how redirects are treated for pictures and for plain requests.
 */
#include "engine/http/HttpClient.h"

#include "engine/http/testing/LoopbackServer.h"
#include "engine/http/testing/PumpUntil.h"
#include "engine/http/testing/SelfSignedCertificate.h"
#include "engine/http/testing/TestPictures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <optional>

namespace engine {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;

// A TLS server on 127.0.0.1 with a fresh self-signed certificate.
class TlsServer {
public:
    // The certificate is a member ahead of the server because the server is built from it. hits_
    // also precedes server_, so it is destroyed after the server whose handler counts in it.
    explicit TlsServer(const std::string& subjectAltName) : certificate_(subjectAltName), server_(certificate_) {
        server_.Routes().Get("/hello", [this](const httplib::Request&, httplib::Response& answer) {
            ++hits_;
            answer.set_content("hello over tls", "text/plain");
        });
        server_.Routes().Get("/picture", [](const httplib::Request&, httplib::Response& answer) {
            answer.set_content(TestPictures::Png(TestPictures::Pattern(2, 2)), "image/png");
        });
        // /hop/n redirects to /hop/n-1, and /hop/0 to the picture.
        server_.Routes().Get(R"(/hop/(\d+))", [](const httplib::Request& request, httplib::Response& answer) {
            // Asking for /hop/2 leads to /hop/1, /hop/0 and then /picture, so /hop/n costs n + 1
            // redirects.
            const int left = std::stoi(request.matches[1]);
            answer.set_redirect(left == 0 ? "/picture" : "/hop/" + std::to_string(left - 1));
        });
        // Points at plain http on loopback, the one kind of plain address that the client's
        // options can allow for a first request.
        server_.Routes().Get("/to-plain", [](const httplib::Request&, httplib::Response& answer) {
            answer.set_redirect("http://127.0.0.1:1/picture");
        });
        server_.Start();
    }

    std::string Url(std::string_view path) const { return server_.Url(path); }
    std::string CertificateFile() const { return certificate_.PemPath(); }
    int Hits() const { return hits_; }

private:
    SelfSignedCertificate certificate_;
    // Atomic because the server's handlers may run on a different thread from the test that reads
    // the count.
    std::atomic<int> hits_ = 0;
    LoopbackServer server_;
};

// The file is written into the options as a path, so the server must still exist while a client
// uses them.
HttpClientOptions Trusting(const TlsServer& server) {
    HttpClientOptions options;
    options.trustedCaFile = server.CertificateFile();
    return options;
}

// Uses EXPECT because ASSERT cannot leave a function that returns a value. If no answer comes, the
// test is marked failed and goes on with an empty response.
HttpResponse Fetch(HttpClient& client, const std::string& url) {
    std::optional<HttpResponse> response;
    client.Send({.url = url}, [&](HttpResponse answer) { response = std::move(answer); });
    EXPECT_TRUE(PumpUntil(client, [&] { return response.has_value(); }));
    return response.value_or(HttpResponse{});
}

// The same as Fetch, for pictures.
HttpImageResponse Download(HttpClient& client, const std::string& url) {
    std::optional<HttpImageResponse> response;
    client.DownloadImage(url, [&](HttpImageResponse answer) { response = std::move(answer); });
    EXPECT_TRUE(PumpUntil(client, [&] { return response.has_value(); }));
    return response.value_or(HttpImageResponse{});
}

TEST(HttpTlsTest, TrustedCertificateForTheAddressIsAccepted) {
    const TlsServer server("IP:127.0.0.1");
    HttpClient client(Trusting(server));
    const HttpResponse response = Fetch(client, server.Url("/hello"));

    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.body, "hello over tls");
}

// The name put into the certificate and whether the client is told to trust it; each case breaks
// one of these two conditions.
struct RefusedCertificateCase {
    std::string label;
    std::string subjectAltName;
    bool trusted;
};

class HttpTlsRefusalTest : public ::testing::TestWithParam<RefusedCertificateCase> {};

// The handshake has to fail, so the error speaks of the certificate, the status stays 0 and the
// page's handler is not reached.
TEST_P(HttpTlsRefusalTest, IsRefusedBeforeAnyRequestIsSent) {
    const TlsServer server(GetParam().subjectAltName);
    // The untrusted case runs with default options, which leaves the self-signed certificate
    // without a trusted issuer.
    HttpClientOptions options = GetParam().trusted ? Trusting(server) : HttpClientOptions{};
    // Plain http to loopback allowed or not, the certificate still decides.
    options.allowPlainHttpToLoopback = true;
    HttpClient client(options);
    const HttpResponse response = Fetch(client, server.Url("/hello"));

    EXPECT_THAT(response.error, HasSubstr("certificate"));
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.body, "");
    EXPECT_EQ(server.Hits(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Certificates, HttpTlsRefusalTest,
    ::testing::Values(RefusedCertificateCase{"SelfSignedNotTrusted", "IP:127.0.0.1", false},
                      RefusedCertificateCase{"TrustedForAnotherHost", "DNS:elsewhere.test", true},
                      RefusedCertificateCase{"TrustedForAnotherAddress", "IP:127.0.0.2", true}),
    [](const auto& info) { return info.param.label; });

// Both certificates name the same address, so a match on the name cannot be what decides; the
// client must tell the certificates themselves apart.
TEST(HttpTlsTest, TrustingOneCertificateDoesNotTrustAnotherForTheSameAddress) {
    const TlsServer trusted("IP:127.0.0.1");
    const TlsServer other("IP:127.0.0.1");
    HttpClient client(Trusting(trusted));

    EXPECT_THAT(Fetch(client, other.Url("/hello")).error, HasSubstr("certificate"));
}

// Three redirects, /hop/1, /hop/0 and /picture, which is exactly the default bound. Comparing the
// pixels shows that the final answer was decoded and not one of the redirects.
TEST(HttpTlsTest, PictureDownloadFollowsAFewRedirects) {
    const TlsServer server("IP:127.0.0.1");
    HttpClient client(Trusting(server));
    const HttpImageResponse response = Download(client, server.Url("/hop/2"));

    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.image.pixels, TestPictures::Pattern(2, 2).pixels);
}

TEST(HttpTlsTest, PictureDownloadStopsAfterTheRedirectBound) {
    const TlsServer server("IP:127.0.0.1");
    HttpClient client(Trusting(server));
    // Four redirects: one more than the default bound.
    const HttpImageResponse response = Download(client, server.Url("/hop/3"));

    EXPECT_THAT(response.error, HasSubstr("redirects"));
    EXPECT_TRUE(response.image.pixels.empty());
}

// Plain http to loopback is allowed here on purpose: the permission covers the first address and
// must not carry over to a redirect target.
TEST(HttpTlsTest, PictureDownloadRefusesARedirectToPlainHttp) {
    const TlsServer server("IP:127.0.0.1");
    HttpClientOptions options = Trusting(server);
    options.allowPlainHttpToLoopback = true;
    HttpClient client(options);
    const HttpImageResponse response = Download(client, server.Url("/to-plain"));

    EXPECT_THAT(response.error, HasSubstr("http"));
    EXPECT_THAT(response.error, HasSubstr("disabled"));
    EXPECT_TRUE(response.image.pixels.empty());
}

// A request gets the redirect itself as its answer. Since 302 is not a 2xx status, the status line
// becomes the error, while the Location header stays readable for the caller.
TEST(HttpTlsTest, RequestDoesNotFollowRedirects) {
    const TlsServer server("IP:127.0.0.1");
    HttpClient client(Trusting(server));
    const HttpResponse response = Fetch(client, server.Url("/hop/0"));

    EXPECT_EQ(response.error, "HTTP/1.1 302 Found");
    const std::string* location = FindHttpHeader(response.headers, "Location");
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(*location, "/picture");
}

} // namespace
} // namespace engine
