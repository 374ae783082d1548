#include "platform/net/QtHttp.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>

#include "runtime/Signal.h"

namespace platform {
namespace {

/// Keeps Qt's network thread from piling up more than one turn of the event loop can take.
constexpr int kReadAheadBytes = 64 << 10;

class Call : public rt::HttpCall {
public:
    /// Without a reply, the call fails as one to an address that is not of the web.
    Call(QNetworkReply* reply, rt::Http::Completion onDone) : reply_(reply), onDone_(std::move(onDone)) {
        if (!reply_) {
            QTimer::singleShot(0, lifetime_.guard([this] { finish("not a web address"); }));
            return;
        }
        reply->setReadBufferSize(kReadAheadBytes);
        QObject::connect(reply, &QNetworkReply::readyRead, lifetime_.guard([this] { receive(); }));
        QObject::connect(reply, &QNetworkReply::finished,
                         lifetime_.guard([this] { finish(transferError()); }));
    }

    ~Call() override { abort(); }

private:
    void abort() {
        lifetime_.revoke();
        QNetworkReply* reply = std::exchange(reply_, nullptr);
        if (!reply) return;
        // Qt reports an error one event before the end. Aborting in between would be a second error, which
        // it calls an internal problem.
        if (reply->error() == QNetworkReply::NoError) reply->abort();
        if (reply->isFinished()) {
            reply->deleteLater();
        } else {
            QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
        }
    }

    void receive() {
        // Room for the longest reply at once, which costs nothing until it is filled; growing would copy
        // megabytes.
        if (response_.body.size() >= kReadAheadBytes)
            response_.body.reserve(QtHttp::kMaxReplyBytes + 2 * kReadAheadBytes);
        const QByteArray bytes = reply_->readAll();
        response_.body.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        if (response_.body.size() > QtHttp::kMaxReplyBytes) finish("the reply is too large");
    }

    /// Qt counts a status of 400 or more as an error too, but that is a complete reply.
    std::string transferError() const {
        const QNetworkReply::NetworkError error = reply_->error();
        const bool fromStatus = error >= QNetworkReply::ContentAccessDenied && status() >= 400;
        return error == QNetworkReply::NoError || fromStatus ? "" : reply_->errorString().toStdString();
    }

    int status() const { return reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

    void finish(std::string error) {
        rt::HttpResponse response = std::move(response_);
        if (reply_) {
            response.status = status();
            response.contentType = reply_->rawHeader("Content-Type").toStdString();
            response.insecure = reply_->error() == QNetworkReply::SslHandshakeFailedError;
        }
        if (!error.empty()) response.body.clear();
        response.error = std::move(error);
        abort();
        // Moved out first: the completion may destroy this call.
        if (const auto onDone = std::move(onDone_)) onDone(response);
    }

    QNetworkReply* reply_;  ///< Owned by the manager; null once the call is over.
    rt::Http::Completion onDone_;
    rt::HttpResponse response_;
    rt::Lifetime lifetime_;
};

}  // namespace

QtHttp::QtHttp(std::string trustedPem) : trustedPem_(std::move(trustedPem)) {}

QtHttp::~QtHttp() = default;

std::unique_ptr<rt::HttpCall> QtHttp::send(const rt::HttpRequest& request, Completion onDone) {
    // Qt would serve file: and qrc: addresses too.
    const QUrl url(QString::fromStdString(request.url));
    if (url.scheme() != "https" && url.scheme() != "http")
        return std::make_unique<Call>(nullptr, std::move(onDone));

    QNetworkRequest outgoing(url);
    // Qt would inflate a compressed reply on the game's thread, where a huge one stalls it for seconds.
    outgoing.setRawHeader("Accept-Encoding", "identity");
    // Qt would choose the same, with a warning.
    if (request.method == "POST") outgoing.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    for (const auto& [name, value] : request.headers) {
        outgoing.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    if (!trustedPem_.empty()) {
        QSslConfiguration tls = outgoing.sslConfiguration();
        tls.setCaCertificates(QSslCertificate::fromData(QByteArray::fromStdString(trustedPem_)));
        outgoing.setSslConfiguration(tls);
    }

    if (!network_) network_ = std::make_unique<QNetworkAccessManager>();
    const QByteArray body = QByteArray::fromStdString(request.body);
    QNetworkReply* reply = request.method == "GET" ? network_->get(outgoing)
                           : request.method == "POST"
                               ? network_->post(outgoing, body)
                               : network_->sendCustomRequest(outgoing, request.method.c_str(), body);
    return std::make_unique<Call>(reply, std::move(onDone));
}

}  // namespace platform
