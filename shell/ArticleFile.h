#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace rewrix {

// The character sets an article file is read in.
enum class ArticleEncoding { Detect, Utf8, Utf16Le, Utf16Be, Gb18030 };

// The character sets an article is written in.
enum class SaveEncoding { Utf8, Gbk, Gb18030 };

// Its name as the dialogs show it ("UTF-8", "GBK", ...).
QString EncodingName(ArticleEncoding encoding);
QString EncodingName(SaveEncoding encoding);

// The largest article file that is opened: a text box or an editor page holding
// more would leave the window unusable.
inline constexpr qint64 kMaxArticleBytes = 16 * 1024 * 1024;

// An article file's bytes as text.
struct DecodedArticle {
    QString text;               // valid when `refusal` is empty
    ArticleEncoding encoding{}; // the set it was read in
    bool crlf = false;          // it had CR LF line breaks
    QString refusal;            // why it is not taken as text, for the user
};

// Reads `bytes` in `encoding`, or, for Detect: by a UTF-8, UTF-16 or GB18030
// byte order mark, else as UTF-8 when they are valid UTF-8, else as GB18030.
// A byte order mark that matches the set is dropped. Refused as not a text
// file: a NUL byte outside UTF-16, or more than 1 % of the characters coming
// out as replacement characters.
DecodedArticle DecodeArticle(const QByteArray& bytes, ArticleEncoding encoding);

// Reads the file at `path` (at most kMaxArticleBytes) and decodes it. A file
// that cannot be read is refused with the reason in Chinese.
DecodedArticle ReadArticleFile(const QString& path, ArticleEncoding encoding);

// The article's bytes in `encoding`. For GBK, a character that GBK lacks gives
// nullopt and *lacking names it ("“😀”（U+1F600）"), so that nothing is ever
// written as "?". UTF-8 is written without a byte order mark.
std::optional<QByteArray> EncodeArticle(const QString& text, SaveEncoding encoding,
                                        QString* lacking = nullptr);

// A failed file operation's reason for the user: its meaning in Chinese where
// it is a common one, with the system's own words (as strerror gives them) in
// brackets ("磁盘已满（No space left on device）"); else the system's words.
QString FailureReason(const QString& systemReason, bool writing = true);

} // namespace rewrix
