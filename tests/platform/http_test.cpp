/*
 * Drives CurlHttp over real loopback sockets, against an httplib server that the fixture runs on
 * its own thread. Most requests go through Fetch, which polls the client on the test thread until
 * nothing is left to do and then hands back the response. Stalls are measured on a virtual clock,
 * so a timeout is reached by advancing it, not by waiting. Tests that need a peer that refuses,
 * stays silent or shows an untrusted certificate set up a socket or server of their own. The last
 * test checks IsLoopbackUrl alone, without the fixture.
 */
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include "platform/desktop/curl_http.h"
#include "platform/desktop/owned.h"
#include "platform/desktop/url.h"
#include "support/test_http.h"
#include "support/virtual_clock.h"

namespace keeneye::platform {
namespace {

using namespace std::chrono_literals;

class HttpClient : public testing::Test {
protected:
    HttpClient() {
        server.Post("/echo", [this](const auto& request, auto& answer) {
            // Handlers run on the server's threads while the test reads the count on its own,
            // hence the atomic.
            ++echoes;
            // The header value and the body are joined with nothing between them, so "Bearer x"
            // and "abc" come back as "Bearer xabc".
            answer.set_content(request.get_header_value("Authorization") + request.body, "text/plain");
        });
        server.Get("/moved", [](const auto&, auto& answer) { answer.set_redirect("/sized"); });
        server.Get("/sized",
                   [](const auto&, auto& answer) { answer.set_content(std::string(1000, 'x'), "text/plain"); });
        server.Get("/endless", [](const auto&, auto& answer) {
            // The provider never calls sink.done(), so this body has no end and only the client's
            // own limit can stop it.
            answer.set_chunked_content_provider("text/plain",
                                                [](std::size_t, auto& sink) { return sink.write("more", 4); });
        });
        server.Get("/cut", [](const auto&, auto& answer) {
            // A thousand bytes are promised, but after the first four are written the provider
            // returns false, which makes httplib drop the connection with the body cut short.
            answer.set_content_provider(1000, "text/plain",
                                        [](auto, auto, auto& sink) { return !sink.write("half", 4); });
        });
        // Binding comes before the thread starts, so url already holds the real port when the
        // first request is made.
        url = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::jthread([this] { server.listen_after_bind(); });
        Fetch({.url = url});  // A server cannot be stopped before it has begun to answer.
    }
    // Makes listen_after_bind return. Without it the jthread, which joins when the members are
    // destroyed, would wait for ever.
    ~HttpClient() override { server.stop(); }

    // Runs one request to its end. Poll speaks for the whole client, so any other unfinished
    // transfer would keep this loop going too.
    HttpResponse Fetch(HttpRequest request) {
        // The handle has to be held until the answer is read, since dropping it gives the request
        // up.
        const auto transfer = http.Send(std::move(request));
        while (http.Poll()) http.WaitForTraffic(1s);
        return transfer->Response();
    }

    HttpRequest Echo(std::string body) const { return {HttpRequest::Method::Post, url + "/echo", {}, std::move(body)}; }

    // Members are destroyed from the last to the first: the client goes before the clock it refers
    // to, and the thread is joined before the server and this counter that its handlers use.
    std::atomic<int> echoes = 0;
    httplib::Server server;
    std::jthread thread;
    std::string url;
    VirtualClock clock;
    CurlHttp http{clock};
};

TEST_F(HttpClient, CarriesHeadersAndBinaryBodies) {
    // The length is given because a plain literal would end at the zero byte and leave only "a".
    HttpRequest request = Echo(std::string("a\0b", 3));
    request.headers = {{"Authorization", "Bearer x"}};
    EXPECT_EQ(Fetch(request).body, "Bearer x" + request.body);
    EXPECT_EQ(Fetch(Echo("")).status, 200);
    EXPECT_TRUE(Fetch({.url = url + "/missing"}).IsHttpError());
    // The redirect itself is the answer: the client does not follow it to /sized, which would have
    // given 200.
    EXPECT_EQ(Fetch({.url = url + "/moved"}).status, 302);
    // The limit is inclusive: 1000 bytes pass under a limit of 1000, while the next test sees the
    // same body fail under 999.
    EXPECT_EQ(Fetch({.url = url + "/sized", .maxAnswerBytes = 1000}).body.size(), 1000u);
}

TEST_F(HttpClient, BadRequestsAndBadAnswersAreNetworkErrorsWithNoBody) {
    const HttpRequest cases[] = {
        {.url = url + "/sized", .maxAnswerBytes = 999},
        {.url = url + "/endless", .maxAnswerBytes = 999},
        {.url = url + "/cut"},
        {.url = url + "/sized", .headers = {{"Authorization", "x\r\nHost: elsewhere"}}},
        {.url = "file:///etc/passwd"},
        {.url = "ftp" + url.substr(4)},
        {.url = url.substr(7) + "/sized"},
        {.url = ""},
    };
    for (const HttpRequest& request : cases) {
        const HttpResponse response = Fetch(request);
        EXPECT_TRUE(response.IsNetworkError()) << request.url;
        EXPECT_EQ(response.body, "") << request.url;
        EXPECT_NE(response.error, "") << request.url;
        // These went out, and the server may have acted on them whatever became of the answer.
        const bool wentOut = request.headers.empty() && request.url.starts_with(url + "/");
        // True for the first three cases only: the fourth has headers, and the rest do not begin
        // with the server's address.
        EXPECT_EQ(response.wasSent, wentOut) << request.url;
    }
}

TEST_F(HttpClient, ARequestThatFindsNobodyListeningIsNotSent) {
    // Bound but never made to listen, the socket keeps its port from being taken by another
    // process while connections to it are refused.
    const int closed = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(closed, reinterpret_cast<sockaddr*>(&address), length), 0);
    // No port was set, so the kernel chose one, and this reads it back.
    getsockname(closed, reinterpret_cast<sockaddr*>(&address), &length);
    const std::string nobody = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    const HttpResponse refused = Fetch({HttpRequest::Method::Post, nobody + "/echo", {}, "x"});
    close(closed);
    EXPECT_TRUE(refused.IsNetworkError());
    EXPECT_FALSE(refused.wasSent);
    EXPECT_TRUE(Fetch(Echo("x")).wasSent);
}

TEST_F(HttpClient, SendsNothingToAServerWithASelfSignedCertificate) {
    // It is in date and names the right host, so all that it lacks is somebody to vouch for it.
    const Owned<EVP_PKEY, EVP_PKEY_free> key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256")};
    const Owned<X509, X509_free> certificate{X509_new()};
    // This points into the certificate itself, so the entry added next changes the subject in
    // place. The same name then becomes the issuer, which makes the certificate self-signed.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the names, dates and key set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer impostor{certificate.get(), key.get()};
    impostor.Post("/echo", [this](const auto&, auto&) { ++echoes; });
    const std::string address = "https://127.0.0.1:" + std::to_string(impostor.bind_to_any_port("127.0.0.1"));
    // Declared after the server, so it is joined before the server is destroyed. That join ends
    // only because stop() is called below.
    const std::jthread serving([&] { impostor.listen_after_bind(); });
    const HttpResponse response = Fetch({HttpRequest::Method::Post, address + "/echo", {}, "secret"});
    impostor.stop();

    EXPECT_TRUE(response.IsNetworkError());
    // Pins down the cause, as a failure to connect would also be a network error with nothing
    // sent.
    EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
    EXPECT_FALSE(response.wasSent);
    EXPECT_EQ(echoes, 0);
}

TEST_F(HttpClient, StalledTransferEndsAtTheTimeoutAndADroppedOneAtOnce) {
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), length), 0);
    // The kernel completes connections to a listening socket by itself, so the client connects but
    // no one ever accepts or answers. The backlog leaves room for both requests of this test.
    listen(silent, 2);
    getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);
    const HttpRequest request{.url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port))};

    auto transfer = http.Send(request);
    clock.Advance(kStallTimeout - 1s);
    EXPECT_TRUE(http.Poll());
    // The limit is reached exactly here: one second earlier the transfer was still alive.
    clock.Advance(1s);
    EXPECT_FALSE(http.Poll());
    EXPECT_TRUE(transfer->IsDone() && transfer->Response().IsNetworkError());

    transfer = http.Send(request);
    EXPECT_TRUE(http.Poll());
    // Letting go of the handle cancels the transfer, so the next Poll has nothing left without any
    // time passing.
    transfer.reset();
    EXPECT_FALSE(http.Poll());
    close(silent);
}

TEST_F(HttpClient, TestClientInjectsFaultsAndHoldsAnswers) {
    TestHttp scripted{clock};
    // The rule added last is used first, and each serves one request. So "1" gets the 503, "2"
    // stalls, "3" is held, and "4" finds no rule left and goes to the server.
    scripted.Intercept("/echo", Reply::Held(), 1);
    scripted.Intercept("/echo", Reply::Stall(), 1);
    scripted.Intercept("/echo", Reply::With(503), 1);
    const auto canned = scripted.Send(Echo("1")), stalled = scripted.Send(Echo("2"));
    const auto held = scripted.Send(Echo("3")), plain = scripted.Send(Echo("4"));

    EXPECT_TRUE(scripted.Poll());
    EXPECT_EQ(canned->Response().status, 503);
    EXPECT_EQ(plain->Response().body, "4");
    EXPECT_FALSE(stalled->IsDone() || held->IsDone());

    scripted.Release();
    clock.Advance(kStallTimeout);
    EXPECT_FALSE(scripted.Poll());
    EXPECT_EQ(held->Response().body, "3");
    EXPECT_TRUE(stalled->Response().IsNetworkError());
    // Only "3" and "4" reached the server; the canned and the stalled request never did.
    EXPECT_EQ(echoes, 2);
}

TEST(Urls, LoopbackIsToldFromItsLookalikes) {
    for (const char* url : {"http://127.0.0.1:80/a", "https://localhost", "http://[::1]:9"}) {
        EXPECT_TRUE(IsLoopbackUrl(url)) << url;
    }
    // The first is an ordinary domain name that merely begins with digits, the second has
    // localhost as its user name and another host after the @, and the third is not a web address.
    for (const char* url : {"http://127.0.0.1.example", "http://localhost@host.example", "file://localhost/a"}) {
        EXPECT_FALSE(IsLoopbackUrl(url)) << url;
    }
}

}  // namespace
}  // namespace keeneye::platform
