/*
 * Turns article files into text and text back into bytes. ReadArticleFile checks the path, the
 * size limit and read errors before DecodeArticle takes over. DecodeArticle settles the character
 * set, given or found by byte order mark and UTF-8 validity, strips a matching mark and refuses
 * data that does not look like text. EncodeArticle writes UTF-8, GBK or GB18030 after replacing
 * lone surrogates. FailureReason turns the system's error wording into a Chinese reason for both
 * the reading and the writing messages.
 */
#include "shell/ArticleFile.h"

#include "platform/Charset.h"
#include "platform/Cp936.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace rewrix {

namespace {

// fromRawData wraps the mark without copying it.
bool StartsWith(const QByteArray& bytes, std::string_view mark) {
    return bytes.startsWith(
        QByteArray::fromRawData(mark.data(), static_cast<qsizetype>(mark.size())));
}

constexpr std::string_view kUtf8Mark{"\xEF\xBB\xBF"};
constexpr std::string_view kUtf16LeMark{"\xFF\xFE"};
constexpr std::string_view kUtf16BeMark{"\xFE\xFF"};
constexpr std::string_view kGb18030Mark{"\x84\x31\x95\x33"};

std::string_view MarkOf(ArticleEncoding encoding) {
    switch (encoding) {
    case ArticleEncoding::Utf8:
        return kUtf8Mark;
    case ArticleEncoding::Utf16Le:
        return kUtf16LeMark;
    case ArticleEncoding::Utf16Be:
        return kUtf16BeMark;
    case ArticleEncoding::Gb18030:
        return kGb18030Mark;
    // Detect has no mark of its own; DecodeArticle resolves it to a concrete set before asking.
    case ArticleEncoding::Detect:
        break;
    }
    return {};
}

ArticleEncoding Detect(const QByteArray& bytes) {
    // The longest mark first: none is a prefix of another, but be plain about it.
    for (ArticleEncoding e : {ArticleEncoding::Gb18030, ArticleEncoding::Utf8,
                              ArticleEncoding::Utf16Le, ArticleEncoding::Utf16Be}) {
        if (StartsWith(bytes, MarkOf(e))) {
            return e;
        }
    }
    // Stateless, so a sequence cut off at the end counts as an error instead of being held back
    // for more input.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The decoder works only when its result is taken.
    const QString decoded = utf8.decode(bytes);
    return utf8.hasError() ? ArticleEncoding::Gb18030 : ArticleEncoding::Utf8;
}

QString Decode(const QByteArray& bytes, ArticleEncoding encoding) {
    // GB18030 goes through the program's Charset; the other sets use Qt's decoders, which put
    // replacement characters where bytes do not decode.
    if (encoding == ArticleEncoding::Gb18030) {
        const std::u16string text = platform::Charset::Gb18030().Decode(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        return QString::fromStdU16String(text);
    }
    const QStringConverter::Encoding qt =
        encoding == ArticleEncoding::Utf16Le   ? QStringConverter::Utf16LE
        : encoding == ArticleEncoding::Utf16Be ? QStringConverter::Utf16BE
                                               : QStringConverter::Utf8;
    QStringDecoder decoder(qt, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

QString NotText(const QString& why) {
    return QStringLiteral("这不是文本文件（%1）。").arg(why);
}

// Lone surrogates, which no character set can hold, as replacement characters.
QString WithoutLoneSurrogates(const QString& text) {
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        // A high surrogate followed by a low one is a proper pair and is stepped over whole; any
        // other surrogate unit becomes U+FFFD.
        if (c.isHighSurrogate() && i + 1 < out.size() && out.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate()) {
            out[i] = QChar(QChar::ReplacementCharacter);
        }
    }
    return out;
}

} // namespace

QString EncodingName(ArticleEncoding encoding) {
    switch (encoding) {
    case ArticleEncoding::Detect:
        return QStringLiteral("自动检测");
    case ArticleEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case ArticleEncoding::Utf16Le:
        return QStringLiteral("UTF-16 LE");
    case ArticleEncoding::Utf16Be:
        return QStringLiteral("UTF-16 BE");
    case ArticleEncoding::Gb18030:
        return QStringLiteral("GB18030");
    }
    return {};
}

QString EncodingName(SaveEncoding encoding) {
    switch (encoding) {
    case SaveEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case SaveEncoding::Gbk:
        return QStringLiteral("GBK");
    case SaveEncoding::Gb18030:
        return QStringLiteral("GB18030");
    }
    return {};
}

DecodedArticle DecodeArticle(const QByteArray& bytes, ArticleEncoding encoding) {
    DecodedArticle result;
    if (bytes.isEmpty()) {
        result.refusal = QStringLiteral("文件是空的，没有可以打开的文章。");
        return result;
    }
    result.encoding = encoding == ArticleEncoding::Detect ? Detect(bytes) : encoding;
    QByteArray body = bytes;
    const std::string_view mark = MarkOf(result.encoding);
    // The mark is dropped only when it belongs to the chosen set, so forcing UTF-8 on a
    // GB18030-marked file keeps those four bytes in the text.
    if (StartsWith(body, mark)) {
        body.remove(0, static_cast<qsizetype>(mark.size()));
    }
    const bool utf16 =
        result.encoding == ArticleEncoding::Utf16Le || result.encoding == ArticleEncoding::Utf16Be;
    // UTF-16 text holds zero bytes in every ASCII character, so for it the NUL test waits until
    // after decoding.
    if (!utf16 && body.contains('\0')) {
        result.refusal = NotText(QStringLiteral("含有空字节"));
        return result;
    }
    QString text = Decode(body, result.encoding);
    // A NUL character after decoding catches binary data read as UTF-16.
    if (text.contains(QChar(0))) {
        result.refusal = NotText(QStringLiteral("含有空字符"));
        return result;
    }
    const qsizetype replaced = text.count(QChar(QChar::ReplacementCharacter));
    // More than one replacement character per hundred characters refuses the file: 10,000
    // characters allow 100, and 101 refuse; a file holding only a byte order mark decodes to empty
    // text and is accepted.
    if (replaced * 100 > text.size()) {
        result.refusal = NotText(QStringLiteral("按 %1 读取时有 %2 个字节无法识别")
                                     .arg(EncodingName(result.encoding))
                                     .arg(replaced));
        return result;
    }
    // A single CR LF anywhere marks the whole article as CR LF.
    result.crlf = text.contains(QStringLiteral("\r\n"));
    result.text = std::move(text);
    return result;
}

DecodedArticle ReadArticleFile(const QString& path, ArticleEncoding encoding) {
    DecodedArticle refused;
    const QFileInfo info(path);
    if (!info.exists()) {
        refused.refusal = QStringLiteral("文件不存在（可能已被移动或删除）。");
        return refused;
    }
    if (info.isDir()) {
        refused.refusal = QStringLiteral("这是一个文件夹，不是文件。");
        return refused;
    }
    // Fills in the refusal with the size in megabytes to one decimal: 20971520 bytes show as 20.0
    // MB against the 16 MB limit.
    const auto tooLarge = [&](qint64 size) {
        refused.refusal = QStringLiteral("文件太大（%1 MB），最多能打开 %2 MB 的文章。")
                              .arg(static_cast<double>(size) / (1024.0 * 1024.0), 0, 'f', 1)
                              .arg(kMaxArticleBytes / (1024 * 1024));
        return refused;
    };
    if (info.size() > kMaxArticleBytes) {
        return tooLarge(info.size());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        refused.refusal =
            QStringLiteral("无法读取文件：%1").arg(FailureReason(file.errorString(), false));
        return refused;
    }
    // One byte past the limit is enough to tell that the file has grown beyond it since the size
    // check above.
    const QByteArray bytes = file.read(kMaxArticleBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        refused.refusal =
            QStringLiteral("无法读取文件：%1").arg(FailureReason(file.errorString(), false));
        return refused;
    }
    if (bytes.size() > kMaxArticleBytes) {
        return tooLarge(bytes.size());
    }
    return DecodeArticle(bytes, encoding);
}

std::optional<QByteArray> EncodeArticle(const QString& text, SaveEncoding encoding,
                                        QString* lacking) {
    // Lone surrogates are replaced first, so no encoder meets a unit that no character set holds.
    const QString clean = WithoutLoneSurrogates(text);
    switch (encoding) {
    case SaveEncoding::Utf8:
        return clean.toUtf8();
    case SaveEncoding::Gbk: {
        platform::Unencodable bad;
        const std::optional<std::string> bytes =
            platform::EncodeCp936(clean.toStdU16String(), &bad);
        if (!bytes) {
            // Only the GBK path names the character; a GB18030 failure gives nullopt and leaves
            // *lacking as it was.
            if (lacking != nullptr) {
                *lacking = QString::fromStdU16String(platform::DescribeCharacter(bad.character));
            }
            return std::nullopt;
        }
        return QByteArray::fromStdString(*bytes);
    }
    case SaveEncoding::Gb18030: {
        const std::optional<std::string> bytes =
            platform::Charset::Gb18030().Encode(clean.toStdU16String());
        if (!bytes) {
            return std::nullopt;
        }
        return QByteArray::fromStdString(*bytes);
    }
    }
    // Reached only for a value outside the enum's named ones.
    return std::nullopt;
}

QString FailureReason(const QString& systemReason, bool writing) {
    static const struct {
        int error;
        const char* chinese;
    } kReasons[] = {
        {EISDIR, "目标是一个文件夹"},
        {ENOSPC, "磁盘已满"},
        {EDQUOT, "磁盘配额已用完"},
        {EACCES, nullptr},
        {EPERM, "操作不被允许"},
        {EROFS, "磁盘或文件夹是只读的"},
        {ENOENT, "文件或文件夹不存在"},
        {ENOTDIR, "路径中有一部分不是文件夹"},
        {ENAMETOOLONG, "文件名太长"},
        {EIO, "读写设备出错"},
        {EFBIG, "文件太大"},
        {EMFILE, "打开的文件太多"},
        {ENFILE, "打开的文件太多"},
        {ELOOP, "符号链接过多"},
        {ETXTBSY, "文件正被使用"},
        {EEXIST, "文件已存在"},
        {EBUSY, "设备或文件正忙"},
    };
    // Each entry's strerror text, in the current locale, is looked for in the message with case
    // ignored; the first entry found supplies the Chinese meaning.
    const QString trimmed = systemReason.trimmed();
    for (const auto& r : kReasons) {
        const QString words = QString::fromLocal8Bit(std::strerror(r.error));
        // Qt's own messages sometimes add the path or more words around the system's.
        if (trimmed.compare(words, Qt::CaseInsensitive) == 0 ||
            trimmed.contains(words, Qt::CaseInsensitive)) {
            // EACCES has no fixed wording: a write failure says there is no write permission, a
            // read failure no read permission.
            return QStringLiteral("%1（%2）")
                .arg(r.chinese != nullptr ? QString::fromUtf8(r.chinese)
                     : writing            ? QStringLiteral("没有写入权限")
                                          : QStringLiteral("没有读取权限"),
                     trimmed);
        }
    }
    // No listed error matched: the system's words alone, trimmed.
    return trimmed;
}

} // namespace rewrix
