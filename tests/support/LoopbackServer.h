#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace support {

/// Why no server on the loopback interface can be reached, such as when the interface is down; nothing when
/// one can. Found out once a process, by connecting to a socket of its own.
inline const std::optional<std::string>& loopbackMissing() {
    struct Socket {
        Socket() : fd(socket(AF_INET, SOCK_STREAM, 0)) {}
        ~Socket() {
            if (fd >= 0) close(fd);
        }
        int fd;
    };
    static const std::optional<std::string> reason = []() -> std::optional<std::string> {
        const auto failed = [](const std::string& step) {
            return "no server on the loopback interface can be reached: " + step + " 127.0.0.1 failed (" +
                   std::strerror(errno) + ")";
        };
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        auto* const any = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        const Socket server;
        if (bind(server.fd, any, size) != 0 || listen(server.fd, 1) != 0 ||
            getsockname(server.fd, any, &size) != 0)
            return failed("listening on");
        const Socket client;
        const timeval patience{.tv_sec = 2, .tv_usec = 0};  // Bounds the wait, should the packets be dropped.
        setsockopt(client.fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        if (connect(client.fd, any, size) != 0) return failed("connecting to");
        return std::nullopt;
    }();
    return reason;
}

/// Skips the test, with the reason, when it could reach no server on the loopback interface.
#define SKIP_WITHOUT_LOOPBACK()                                                                         \
    do {                                                                                                \
        if (const auto& loopbackMissing = support::loopbackMissing()) GTEST_SKIP() << *loopbackMissing; \
    } while (false)

/// A self-signed certificate for `subjectAltName`, made for one test.
class ThrowAwayCertificate {
public:
    explicit ThrowAwayCertificate(const QString& subjectAltName = "IP:127.0.0.1") {
        const QString arguments =
            "req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj /CN=test "
            "-keyout key.pem -out cert.pem -addext subjectAltName=" +
            subjectAltName;
        QProcess openssl;
        openssl.setWorkingDirectory(folder_.path());
        openssl.start("openssl", arguments.split(' '));
        if (!openssl.waitForFinished() || openssl.exitCode() != 0) throw std::runtime_error("openssl failed");
    }

    std::string certificateFile() const { return folder_.filePath("cert.pem").toStdString(); }
    std::string keyFile() const { return folder_.filePath("key.pem").toStdString(); }
    std::string pem() const {
        QFile file(folder_.filePath("cert.pem"));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "";
    }

private:
    QTemporaryDir folder_;
};

/// A real web server on 127.0.0.1. Its handlers run on threads of their own. Where no loopback server can be
/// had, it is made without listening, for a test that will skip.
class LoopbackServer {
public:
    LoopbackServer() : scheme_("http://"), server_(std::make_unique<httplib::Server>()) { start(); }
    explicit LoopbackServer(const ThrowAwayCertificate& certificate)
        : scheme_("https://"),
          server_(std::make_unique<httplib::SSLServer>(certificate.certificateFile().c_str(),
                                                       certificate.keyFile().c_str())) {
        start();
    }
    ~LoopbackServer() {
        server_->stop();
        if (thread_.joinable()) thread_.join();
    }

    /// For adding routes, before the first request.
    httplib::Server* operator->() { return server_.get(); }
    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
    std::string url(const std::string& path) const { return scheme_ + host() + path; }

private:
    void start() {
        std::signal(SIGPIPE, SIG_IGN);
        server_->set_keep_alive_max_count(1);  // An idle connection would hold up the destructor.
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ < 0 && loopbackMissing()) return;
        if (port_ < 0) throw std::runtime_error("no port on the loopback interface");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::yield();
    }

    std::string scheme_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace support
