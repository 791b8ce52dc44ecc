/*
 * Runs one HTTP request at a time through a QNetworkAccessManager that the object owns as a child.
 * readyState_ moves from Unsent through Opened, HeadersReceived and Loading to Done. Open checks
 * the address and resets every result field, so a reused object shows nothing from the last
 * request. Send starts the reply and connects its metaDataChanged, readyRead and finished signals
 * to TakeHeaders, ReadAvailable and OnReplyFinished. A finished reply, a body past the limit and
 * Abort all end through Finish, which sets Done, lets go of the reply and emits Finished.
 * ResponseText decodes the stored body using the charset taken from Content-Type.
 */
#include "toolkit/HttpRequest.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QStringDecoder>

namespace rewrix {

namespace {

// Labels that servers put on GBK text; the strict GB2312 decoder would turn
// every character outside GB2312 into garbage, so they all read as GBK, as
// browsers do.
QByteArray DecoderName(QByteArrayView charset) {
    static const char* const kGbkLabels[] = {"gb2312",          "gb_2312", "gb_2312-80",
                                             "csgb2312",        "chinese", "iso-ir-58",
                                             "csiso58gb231280", "x-gbk",   "gbk"};
    // Labels are matched after trimming and lower-casing, so " GB2312 " reads as GBK; any other
    // label is returned lower-cased for QStringDecoder to look up.
    const QByteArray label = charset.toByteArray().trimmed().toLower();
    for (const char* gbk : kGbkLabels) {
        if (label == gbk) {
            return "GBK";
        }
    }
    return label;
}

} // namespace

HttpRequest::HttpRequest(QObject* parent)
    : QObject(parent), manager_(new QNetworkAccessManager(this)) {}

HttpRequest::~HttpRequest() {
    DropReply();
}

bool HttpRequest::Open(const QString& method, const QUrl& url) {
    // A running request keeps reply_ set, so it must finish or be aborted before the object can be
    // opened again.
    if (reply_ != nullptr) {
        return false;
    }
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty() ||
        method.trimmed().isEmpty()) {
        return false;
    }
    // The method is normalised, for example " get " to "GET", so that Send's comparisons match.
    method_ = method.trimmed().toUpper().toLatin1();
    url_ = url;
    readyState_ = Opened;
    status_ = 0;
    aborted_ = false;
    bodyCut_ = false;
    networkError_ = QNetworkReply::NoError;
    errorText_.clear();
    body_.clear();
    charset_.clear();
    return true;
}

bool HttpRequest::Send() {
    // Send needs a fresh Open, because a finished request stays Done and is refused here.
    if (readyState_ != Opened || reply_ != nullptr) {
        return false;
    }
    QNetworkRequest request(url_);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray("Rewrix/1.0"));
    if (method_ == "GET") {
        reply_ = manager_->get(request);
    } else if (method_ == "HEAD") {
        reply_ = manager_->head(request);
    } else {
        // Any other method, such as POST or PUT, is sent by name with no body.
        reply_ = manager_->sendCustomRequest(request, method_);
    }
    connect(reply_, &QNetworkReply::metaDataChanged, this, &HttpRequest::TakeHeaders);
    connect(reply_, &QNetworkReply::readyRead, this, &HttpRequest::ReadAvailable);
    connect(reply_, &QNetworkReply::finished, this, &HttpRequest::OnReplyFinished);
    return true;
}

void HttpRequest::Abort() {
    // Abort before Send or after Done does nothing and emits no second Finished.
    if (reply_ == nullptr || readyState_ == Done) {
        return;
    }
    aborted_ = true;
    // The error is set before Finish so that slots on Finished already see it.
    networkError_ = QNetworkReply::OperationCanceledError;
    errorText_ = QStringLiteral("aborted");
    Finish();
}

bool HttpRequest::Succeeded() const {
    // A 3xx, 4xx or 5xx answer counts as a failure even when the network reported no error, and so
    // does a request with no answer (status 0).
    return readyState_ == Done && !aborted_ &&
           (networkError_ == QNetworkReply::NoError || bodyCut_) && status_ >= 200 &&
           status_ <= 299;
}

QString HttpRequest::ResponseText() const {
    return DecodeBody(body_, charset_, bodyCut_);
}

void HttpRequest::TakeHeaders() {
    if (reply_ == nullptr) {
        return;
    }
    const QVariant code = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // The status attribute is absent until headers arrive; an earlier status is then kept.
    if (code.isValid()) {
        status_ = code.toInt();
    }
    charset_ = CharsetOf(reply_->rawHeader("Content-Type"));
    // The state only moves forward, so metadata arriving while Loading does not move it back to 2.
    if (readyState_ < HeadersReceived) {
        readyState_ = HeadersReceived;
    }
}

void HttpRequest::ReadAvailable() {
    if (reply_ == nullptr || readyState_ == Done) {
        return;
    }
    // Data may be handled before metaDataChanged; headers are taken first so that Status and
    // Charset are set before Loading.
    if (readyState_ < HeadersReceived) {
        TakeHeaders();
    }
    readyState_ = Loading;
    // Only the room left is read. For example, 65000 bytes stored against the 65536 limit read at
    // most 536, and the rest stays in the reply's buffer.
    const qint64 room = kMaxBodyBytes - body_.size();
    if (room > 0) {
        body_ += reply_->read(room);
    }
    // Only a byte beyond the limit proves the answer longer than it.
    if (body_.size() >= kMaxBodyBytes && reply_->bytesAvailable() > 0) {
        // A body of exactly the limit with nothing more buffered is not cut and ends through
        // OnReplyFinished.
        bodyCut_ = true;
        Finish();
    }
}

void HttpRequest::OnReplyFinished() {
    if (reply_ == nullptr || readyState_ == Done) {
        return;
    }
    // A short reply may reach finished without earlier readyRead handling, so headers and the last
    // bytes are taken here.
    TakeHeaders();
    ReadAvailable();
    // ReadAvailable may already have finished a cut body and emitted Finished; returning keeps it
    // from being emitted twice.
    if (readyState_ == Done) {
        return;
    }
    // The reply's error is read only on this path, so a cut body keeps NoError.
    networkError_ = reply_->error();
    if (networkError_ != QNetworkReply::NoError) {
        errorText_ = reply_->errorString();
    }
    Finish();
}

void HttpRequest::Finish() {
    // Done is set and the reply dropped before the emit, so a slot sees the final state and may
    // Open and Send again.
    readyState_ = Done;
    DropReply();
    emit Finished();
}

void HttpRequest::DropReply() {
    if (reply_ == nullptr) {
        return;
    }
    QNetworkReply* reply = reply_;
    // reply_ is cleared and signals are disconnected before abort, which can emit finished, so no
    // handler of this object runs for a dropped reply.
    reply_ = nullptr;
    reply->disconnect(this);
    if (!reply->isFinished()) {
        reply->abort();
    }
    // The reply may be the sender of the signal being handled right now.
    reply->deleteLater();
}

QByteArray HttpRequest::CharsetOf(QByteArrayView contentType) {
    const QList<QByteArray> parts = contentType.toByteArray().split(';');
    // The first part is the media type, so the search starts at index 1.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray parameter = parts[i].trimmed();
        const qsizetype equals = parameter.indexOf('=');
        if (equals < 0 || parameter.left(equals).trimmed().toLower() != "charset") {
            continue;
        }
        QByteArray value = parameter.mid(equals + 1).trimmed();
        // Quotes are removed: `text/html; charset="GBK"` gives "gbk".
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) {
            value = value.mid(1, value.size() - 2);
        }
        return value.trimmed().toLower();
    }
    return {};
}

QString HttpRequest::DecodeBody(QByteArrayView body, QByteArrayView charset, bool cut) {
    // A stateful decoder keeps an unfinished last character back instead of
    // reporting it, which is what a cut body needs; a whole body must not end
    // inside a character.
    const QStringConverter::Flags flags =
        cut ? QStringConverter::Flags(QStringConverter::Flag::Default)
            : QStringConverter::Flags(QStringConverter::Flag::Stateless);
    // A charset name the decoder does not know gives an invalid decoder and falls through to
    // guessing.
    if (!charset.isEmpty()) {
        QStringDecoder named(DecoderName(charset).constData(), flags);
        if (named.isValid()) {
            return named.decode(body);
        }
    }
    QStringDecoder utf8(QStringConverter::Utf8, flags);
    QString text = utf8.decode(body);
    // Bytes that are not valid UTF-8 are decoded again as GBK; if no GBK decoder is available, the
    // UTF-8 result is returned with its errors.
    if (!utf8.hasError()) {
        return text;
    }
    QStringDecoder cp936("GBK", flags);
    if (cp936.isValid()) {
        return cp936.decode(body);
    }
    return text;
}

} // namespace rewrix
