/*
 * Answers web requests locally when their address is a placeholder, and leaves the rest to the
 * real network. StandInHttp::send() asks answer() first; a response from there goes through
 * replySoon(), so it arrives by timer as a network reply would come later. localPage() uses the
 * same page table for links, but returns a file path in place of a response.
 */
#include "platform/standin/StandInServers.h"

#include <QUrl>
#include <map>

#include "runtime/Player.h"
#include "runtime/art/Library.h"
#include "runtime/host/Clock.h"
#include "runtime/host/Files.h"
#include "runtime/host/Graphics.h"

namespace platform {
namespace {

/// Files of assets/pages, by path.
const std::map<QString, std::string> kPages{
    {"/app_p/terms.html", "terms"},      {"/app_p/commerce.html", "commerce"},
    {"/app_p/privacy.html", "privacy"},  {"/app_p/privacy_en.html", "privacy_en"},
    {"/api_v1/toiawase.php", "contact"}, {"/prof/index_ver3.php", "wall"},
};

/// Replies that never change, by how their path starts.
constexpr std::pair<const char*, const char*> kReplies[] = {
    {"/install/", "ok"},
    {"/api_v1/send_debug_data.php", "result=OK1"},
    {"/api_v1/send_event_ver2.php", "result=OK1"},
    {"/api/v1/firebase_token", "{}"},
    {"/tenjin/get_tenjin_stat.php", "0"},             // Attribution is off.
    {"/api_v1/get_shinsei.php", "sinsei_v_no=none"},  // No version is under review.
    {"/api_v1/get_max.php", "&chd=0"},                // There are no ad units.
    {"/app_cm/", ""},                                 // A promotion without a title is not shown.
    {"/ikou_ver2/", "res_stat=ng"},                   // No other device could fetch a save from here.
};

/// The store links too are placeholders under ".example" until they are set.
bool isPlaceholder(const QUrl& url, const char* domain) {
    // An address with no host counts as a placeholder as well. The domain is passed with its
    // leading dot, so it matches names below it and not the bare domain. Plain http never matches.
    return url.scheme() == "https" && (url.host().isEmpty() || url.host().endsWith(domain));
}

/// The pages take their pictures from the game's art.
rt::HttpResponse pictureReply(const std::string& name) {
    constexpr int kFastestPacking = 100;
    const auto picture = rt::player().library().findPicture(name);
    if (!picture) return {404};
    return {200, rt::host().graphics.encode(*picture, rt::ImageFormat::Png, kFastestPacking), "image/png"};
}

std::string pageFile(const QString& path) {
    const auto page = kPages.find(path);
    // An unknown path gets the page "unlinked", so the result always names a file, though not
    // necessarily one that exists.
    return rt::host().files.assetPath("pages/" + (page == kPages.end() ? "unlinked" : page->second) +
                                      ".html");
}

}  // namespace

std::optional<rt::HttpResponse> standInServers::answer(const rt::HttpRequest& request) {
    const QUrl url(QString::fromStdString(request.url));
    if (!isPlaceholder(url, ".quillmarsh.example")) return std::nullopt;

    const QString path = url.path();
    // The time goes out in whole seconds: a wall clock of 1743476400000 ms gives
    // "time=1743476400".
    if (path == "/api_v1/app_launch.php" || path == "/api_v1/get_time.php")
        return rt::HttpResponse{200, "result=OK1&time=" + std::to_string(rt::host().clock.wallMs() / 1000)};
    // Compared with the path alone, so a query makes no difference. The first matching start wins,
    // and these replies come before pictures and pages.
    for (const auto& [start, body] : kReplies) {
        if (path.startsWith(start)) return rt::HttpResponse{200, body};
    }
    // Only the last part of the path names the picture: "/pictures/a/b" looks for "b".
    if (path.startsWith("/pictures/")) return pictureReply(url.fileName().toStdString());
    const auto page = rt::host().files.read(pageFile(path));
    // Since unknown paths have a page of their own, 404 here means that the page's file could not
    // be read.
    return page ? rt::HttpResponse{200, *page, "text/html; charset=utf-8"} : rt::HttpResponse{404};
}

std::optional<std::string> standInServers::localPage(const std::string& url) {
    const QUrl address(QString::fromStdString(url));
    // Wider than the test in answer(): any host below ".example" will do, which takes in the store
    // links.
    if (!isPlaceholder(address, ".example")) return std::nullopt;
    return pageFile(address.path());
}

std::unique_ptr<rt::HttpCall> StandInHttp::send(const rt::HttpRequest& request, Completion onDone) {
    // The response is worked out now and only delivered later, so a time in it is that of the
    // request.
    if (auto response = standInServers::answer(request))
        return replySoon(std::move(*response), std::move(onDone));
    return network_.send(request, std::move(onDone));
}

std::unique_ptr<rt::HttpCall> replySoon(rt::HttpResponse response, rt::Http::Completion onDone) {
    struct Call : rt::HttpCall {
        rt::Subscription reply;
    };
    auto call = std::make_unique<Call>();
    // Calling onDone directly would run it before the caller has received the call object. The
    // timer's subscription lives in that object, so the caller has to hold on to it until the
    // reply.
    call->reply = rt::player().after(
        1, [response = std::move(response), onDone = std::move(onDone)] { onDone(response); });
    return call;
}

}  // namespace platform
