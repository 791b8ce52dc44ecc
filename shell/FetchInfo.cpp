/*
 * Fetches an announcement over HTTP, waits for it in a local event loop whose timer aborts the
 * request, and passes non-empty text to the target's callbacks.
 */
#include "shell/FetchInfo.h"

#include "toolkit/HttpRequest.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace rewrix {

void FetchInfo(const InfoTarget& target, const QUrl& address, std::chrono::milliseconds giveUp) {
    HttpRequest request;
    if (!request.Open(QStringLiteral("get"), address) || !request.Send()) {
        return;
    }
    if (request.ReadyState() != HttpRequest::Done) {
        QEventLoop wait;
        QTimer giveUpTimer;
        giveUpTimer.setSingleShot(true);
        QObject::connect(&request, &HttpRequest::Finished, &wait, &QEventLoop::quit);
        QObject::connect(&giveUpTimer, &QTimer::timeout, &request, &HttpRequest::Abort);
        // A negative giveUp is clamped to zero, so the timer fires as soon as the loop runs.
        giveUpTimer.start(std::max(giveUp, std::chrono::milliseconds(0)));
        wait.exec();
        // The loop also ends when the application quits; the request then
        // goes with this function.
    }
    if (!request.Succeeded()) {
        return;
    }
    const QString announcement = request.ResponseText();
    if (announcement.isEmpty()) {
        return;
    }
    // Show comes before SetCaption; an empty callback is skipped.
    if (target.Show) {
        target.Show();
    }
    if (target.SetCaption) {
        target.SetCaption(announcement);
    }
}

} // namespace rewrix
