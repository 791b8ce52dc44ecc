/*
 * Reduces link text to an http or https URL with a host, then passes it to a replaceable opener
 * that defaults to the desktop handler.
 */
#include "toolkit/OpenLink.h"

#include <QDesktopServices>

namespace rewrix {

namespace {

LinkOpener& Opener() {
    static LinkOpener opener;
    return opener;
}

} // namespace

QUrl WebLinkOf(const QString& href) {
    const QString trimmed = href.trimmed();
    if (trimmed.isEmpty()) {
        return {};
    }
    // Strict parsing makes malformed text invalid rather than fixing it up, so such text is
    // refused.
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty()) {
        return {};
    }
    return url;
}

bool OpenLink(const QString& href) {
    const QUrl url = WebLinkOf(href);
    // An empty URL means WebLinkOf refused the link, and the opener is never called.
    if (url.isEmpty()) {
        return false;
    }
    if (Opener()) {
        return Opener()(url);
    }
    return QDesktopServices::openUrl(url);
}

LinkOpener SetLinkOpener(LinkOpener opener) {
    LinkOpener previous = std::move(Opener());
    Opener() = std::move(opener);
    return previous;
}

} // namespace rewrix
