#pragma once

#include <httplib.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace support {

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

/// A real web server on 127.0.0.1. Its handlers run on threads of their own.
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
        thread_.join();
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
