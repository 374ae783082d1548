/*
 * Sends real requests through QtHttp, mostly to servers on the loopback interface, and compares
 * the replies or errors that come back. fetch() makes a client, sends one request and runs the
 * event loop until the completion arrives, so most tests read like synchronous calls. Where the
 * server must misbehave below the level of HTTP, a bare QTcpServer takes the place of
 * LoopbackServer. The last test works without fetch(), because it destroys calls that must not
 * complete.
 */
#include "platform/net/QtHttp.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <optional>

#include "platform/graphics/QtGraphics.h"
#include "support/EventLoop.h"
#include "support/LoopbackServer.h"

namespace platform {
namespace {

using httplib::Request;
using httplib::Response;
using namespace support;

class QtHttpTest : public testing::Test {
protected:
    QtHttpTest() { startOffscreenQt(); }

    /// The call is destroyed inside its own completion, as the game's requesters do.
    static rt::HttpResponse fetch(const rt::HttpRequest& request, const std::string& trustedPem = {}) {
        QtHttp http(trustedPem);
        std::optional<rt::HttpResponse> response;
        // The completion resets `call` through a reference, which works only once send() has
        // returned and the variable is set. Completion must therefore come later, from the event
        // loop. The reply is copied after the reset, so it has to outlive the call that delivered
        // it.
        std::unique_ptr<rt::HttpCall> call = http.send(request, [&](const rt::HttpResponse& reply) {
            call.reset();
            response = reply;
        });
        EXPECT_FALSE(response) << "completed inside send";
        EXPECT_TRUE(runEventsUntil([&] { return response.has_value(); }));
        // If no reply came in time, value() throws, and the test fails here instead of going on
        // with an empty reply.
        return response.value();
    }

    static std::string urlOf(const QTcpServer& server) {
        return "http://127.0.0.1:" + std::to_string(server.serverPort()) + "/";
    }
};

TEST_F(QtHttpTest, CarriesRequestAndReplyUnchanged) {
    SKIP_WITHOUT_LOOPBACK();
    LoopbackServer server;
    server->Post("/echo", [](const Request& in, Response& out) {
        out.set_content(in.target + "|" + in.get_header_value("Content-Type") + "|" + in.body, "text/x-echo");
    });
    server->Get("/moved", [](const Request&, Response& out) { out.set_redirect("/broken"); });
    server->Get("/broken", [](const Request&, Response& out) {
        out.status = 500;
        out.set_content("sorry", "text/plain");
    });

    // The length is given because the text holds a zero byte, where a plain string literal would
    // end: three characters of 3 bytes in UTF-8, then 0x00 and 0xff, make 11.
    const std::string body("お嬢様\0\xff", 11);
    const auto echo =
        fetch({server.url("/echo?id=a%26b%2B"), "POST", {{"Content-Type", "text/x-test"}}, body});
    EXPECT_TRUE(echo.ok()) << echo.error;
    EXPECT_EQ(echo.body, "/echo?id=a%26b%2B|text/x-test|" + body);
    EXPECT_EQ(echo.contentType, "text/x-echo");

    // The redirect is followed to /broken. A status of 500 is still a complete reply, so the body
    // is kept and the error stays empty.
    const auto broken = fetch({server.url("/moved")});
    EXPECT_EQ(std::tie(broken.status, broken.body, broken.error), std::tuple(500, "sorry", ""));
}

TEST_F(QtHttpTest, AcceptsOnlyATrustedCertificateForThatHost) {
    SKIP_WITHOUT_LOOPBACK();
    const ThrowAwayCertificate right;
    const ThrowAwayCertificate otherHost("DNS:other.example");
    // The first argument is what the server presents, the second what the client trusts.
    const auto ask = [](const ThrowAwayCertificate& presented, const std::string& trustedPem) {
        LoopbackServer server(presented);
        server->Get("/", [](const Request&, Response& out) { out.set_content("secret", "text/plain"); });
        return fetch({server.url("/")}, trustedPem);
    };

    EXPECT_EQ(ask(right, right.pem()).body, "secret");
    // Refused in turn: a certificate when nothing extra is trusted, one when a different
    // certificate is trusted, and one that is trusted but names another host.
    for (const auto& refused :
         {ask(right, {}), ask(right, otherHost.pem()), ask(otherHost, otherHost.pem())}) {
        EXPECT_EQ(refused.status, 0);
        EXPECT_NE(refused.error, "");
        EXPECT_TRUE(refused.insecure);
    }
}

TEST_F(QtHttpTest, FailsOnWhatIsNoCompleteReplyFromTheWeb) {
    // These come before the loopback check, as none needs a server. fetch() also proves that even
    // an unusable address fails after send() has returned, not inside it.
    for (const char* url : {"file:///etc/passwd", "data:,text", "", "https://", "http://127.0.0.1:1/"}) {
        const auto response = fetch({url});
        EXPECT_NE(response.error, "") << url;
        EXPECT_EQ(response.body, "") << url;
    }

    SKIP_WITHOUT_LOOPBACK();
    // The first reply has no HTTP status line; the second promises 99 bytes and closes after 9.
    for (const char* bytes : {"garbage\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\ncut short"}) {
        QTcpServer server;
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::newConnection, [&] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [=] {
                socket->write(bytes);
                socket->disconnectFromHost();
            });
        });
        EXPECT_FALSE(fetch({urlOf(server)}).ok()) << bytes;
    }
}

TEST_F(QtHttpTest, ALongReplyArrivesWhole) {
    SKIP_WITHOUT_LOOPBACK();
    const std::string body(3 << 20, 'x');
    LoopbackServer server;
    server->Get("/",
                [&](const Request&, Response& out) { out.set_content(body, "application/octet-stream"); });
    EXPECT_EQ(fetch({server.url("/")}).body.size(), body.size());
}

TEST_F(QtHttpTest, GivesUpOnAnEndlessReplyPlainOrCompressed) {
    SKIP_WITHOUT_LOOPBACK();
    // A zlib stream, after the length that Qt puts before it.
    const QByteArray bomb = qCompress(QByteArray(2 * QtHttp::kMaxReplyBytes, 'x')).mid(4);
    LoopbackServer server;
    // The path names the encoding: /deflate has the stream unpacked by the client, while /identity
    // delivers the same bytes as they are.
    server->Get("/(.*)", [&](const Request& in, Response& out) {
        out.set_header("Content-Encoding", in.matches[1].str());
        // The provider never marks the reply as done, so it repeats until a write fails because
        // the client has hung up.
        out.set_chunked_content_provider(
            "application/octet-stream",
            [&](std::size_t, httplib::DataSink& sink) { return sink.write(bomb.data(), bomb.size()); });
    });
    EXPECT_EQ(fetch({server.url("/identity")}).error, "the reply is too large");
    EXPECT_EQ(fetch({server.url("/deflate")}).error, "the reply is too large");
}

TEST_F(QtHttpTest, AbortedCallsDeliverNothingAndSilenceDoesNotDelayExit) {
    SKIP_WITHOUT_LOOPBACK();
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    auto http = std::make_unique<QtHttp>();
    const auto never = [](const rt::HttpResponse&) { ADD_FAILURE() << "delivered"; };

    // Both calls would end in an error, but are destroyed before the event loop has run.
    http->send({"not an address"}, never).reset();
    http->send({"http://127.0.0.1:1/"}, never).reset();
    auto waiting = http->send({urlOf(silent)}, never);
    ASSERT_TRUE(runEventsUntil([&] { return silent.hasPendingConnections(); }));
    // Gives the request time to go out, so that the reset below hits a call waiting for its reply.
    runEventsFor(50);

    QElapsedTimer timer;
    timer.start();
    waiting.reset();
    http.reset();
    EXPECT_LT(timer.elapsed(), 2000);
    // A completion still queued after the abort would be delivered here and fail the test.
    runEventsFor(50);
}

}  // namespace
}  // namespace platform
