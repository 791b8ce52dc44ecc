/*
 * The article file code is checked here. DecodeArticle picks the encoding by byte-order mark, then
 * UTF-8, then GB18030, unless the caller chooses one. It refuses empty, NUL-bearing, binary or
 * wrongly decoded input with a non-empty refusal text. ReadArticleFile explains in Chinese why a
 * missing file, a folder or an oversized file cannot be opened. EncodeArticle writes UTF-8, GBK or
 * GB18030; where GBK lacks a character it returns nothing and names it instead of writing a
 * question mark. FailureReason adds a Chinese reason for common system errors to the system's own
 * text.
 */
#include "shell/ArticleFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using namespace rewrix;

namespace {

// The explicit size keeps embedded NUL bytes, which a plain C string would end at.
QByteArray Bytes(const char* data, int size) {
    return QByteArray(data, size);
}

// "中文，abc。" in each encoding.
const QString kText = QStringLiteral("中文，abc。\r\n第二行");
// Each UTF-16 code unit is written as two bytes in the chosen order, without a mark. For example,
// 中 (U+4E2D) gives 2D 4E for little-endian and 4E 2D for big-endian.
QByteArray Utf16(const QString& text, bool littleEndian) {
    QByteArray out;
    for (QChar c : text) {
        const char hi = static_cast<char>(c.unicode() >> 8),
                   lo = static_cast<char>(c.unicode() & 0xff);
        out.append(littleEndian ? lo : hi).append(littleEndian ? hi : lo);
    }
    return out;
}
// GBK for "中文，abc。\r\n第二行".
const QByteArray kGbk = Bytes("\xd6\xd0\xce\xc4\xa3\xac"
                              "abc\xa1\xa3\r\n\xb5\xda\xb6\xfe\xd0\xd0",
                              19);

} // namespace

// Every case must decode to kText with no refusal; a chosen encoding is used as given, and its
// mark is dropped from the text.
TEST(DecodeArticle, DetectsByMarkThenUtf8ThenGb18030AndHonoursTheChoice) {
    const struct {
        const char* what;
        QByteArray bytes;
        ArticleEncoding asked;
        ArticleEncoding read;
    } cases[] = {
        {"UTF-8 mark", "\xEF\xBB\xBF" + kText.toUtf8(), ArticleEncoding::Detect,
         ArticleEncoding::Utf8},
        {"UTF-8 without mark", kText.toUtf8(), ArticleEncoding::Detect, ArticleEncoding::Utf8},
        {"UTF-16 LE mark", Bytes("\xFF\xFE", 2) + Utf16(kText, true), ArticleEncoding::Detect,
         ArticleEncoding::Utf16Le},
        {"UTF-16 BE mark", Bytes("\xFE\xFF", 2) + Utf16(kText, false), ArticleEncoding::Detect,
         ArticleEncoding::Utf16Be},
        {"GB18030 mark", Bytes("\x84\x31\x95\x33", 4) + kGbk, ArticleEncoding::Detect,
         ArticleEncoding::Gb18030},
        {"GBK without mark", kGbk, ArticleEncoding::Detect, ArticleEncoding::Gb18030},
        {"chosen GB18030", kGbk, ArticleEncoding::Gb18030, ArticleEncoding::Gb18030},
        {"chosen UTF-16 LE without mark", Utf16(kText, true), ArticleEncoding::Utf16Le,
         ArticleEncoding::Utf16Le},
        {"chosen UTF-8 drops its mark", "\xEF\xBB\xBF" + kText.toUtf8(), ArticleEncoding::Utf8,
         ArticleEncoding::Utf8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DecodedArticle article = DecodeArticle(c.bytes, c.asked);
        EXPECT_EQ(article.refusal.toStdString(), "");
        EXPECT_EQ(article.encoding, c.read);
        EXPECT_EQ(article.text.toStdString(), kText.toStdString());
        // crlf is true because kText separates its lines with \r\n.
        EXPECT_TRUE(article.crlf);
    }
    // A four-byte GB18030 character outside GBK.
    const DecodedArticle emoji =
        DecodeArticle(Bytes("\xd6\xd0\x94\x39\xfc\x39", 6), ArticleEncoding::Detect);
    // Detection must fall to GB18030, not GBK, because the four-byte sequence exists only in
    // GB18030.
    EXPECT_EQ(emoji.text, QStringLiteral("中\U0001F603"));
}

TEST(DecodeArticle, RefusesWhatIsNotText) {
    QByteArray binary;
    for (int i = 0; i < 4096; ++i) {
        // The formula gives bytes from 1 to 251, for example 14 when i is 0. The file has no NUL,
        // so it must be refused for not decoding as text.
        binary.append(static_cast<char>((i * 7919 + 13) % 251 + 1));
    }
    QByteArray mostlyGood = QString(300, QChar(0x4e2d)).toUtf8();
    mostlyGood.append('\xff'); // one byte in 301 characters does not decode: kept
    const struct {
        const char* what;
        QByteArray bytes;
        ArticleEncoding asked;
        bool refused;
    } cases[] = {
        {"empty", QByteArray(), ArticleEncoding::Detect, true},
        {"NUL in UTF-8", Bytes("abc\0def", 7), ArticleEncoding::Detect, true},
        {"NUL in GBK", kGbk + Bytes("\0", 1), ArticleEncoding::Detect, true},
        {"binary", binary, ArticleEncoding::Detect, true},
        {"GBK read as UTF-8", kGbk, ArticleEncoding::Utf8, true},
        {"UTF-16 with its NUL bytes is text", Bytes("\xFF\xFE", 2) + Utf16("ab", true),
         ArticleEncoding::Detect, false},
        {"a NUL character in UTF-16",
         Bytes("\xFF\xFE"
               "a\0\0\0",
               6),
         ArticleEncoding::Detect, true},
        {"one bad byte in three hundred characters", mostlyGood, ArticleEncoding::Utf8, false},
        {"odd UTF-16",
         Bytes("\xFF\xFE"
               "a\0b",
               5),
         ArticleEncoding::Detect, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DecodedArticle article = DecodeArticle(c.bytes, c.asked);
        // A non-empty refusal means the input was refused, and its text is shown when the case
        // fails.
        EXPECT_EQ(!article.refusal.isEmpty(), c.refused) << article.refusal.toStdString();
    }
}

TEST(ReadArticleFile, TellsWhyAFileCannotBeOpened) {
    QTemporaryDir dir;
    const QString big = dir.path() + "/big.txt";
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // resize makes a 50 MiB file of zero bytes without writing them, enough for the size
        // refusal.
        ASSERT_TRUE(file.resize(50LL * 1024 * 1024));
    }
    const struct {
        const char* what;
        QString path;
        const char* says;
    } cases[] = {
        {"missing", dir.path() + "/gone.txt", "不存在"},
        {"a folder", dir.path(), "文件夹"},
        {"50 MB", big, "太大"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A refused read leaves the text empty, and the refusal must hold the Chinese phrase for
        // the case.
        const DecodedArticle article = ReadArticleFile(c.path, ArticleEncoding::Detect);
        EXPECT_TRUE(article.refusal.contains(QString::fromUtf8(c.says)))
            << article.refusal.toStdString();
        EXPECT_TRUE(article.text.isEmpty());
    }
}

TEST(EncodeArticle, WritesEachSetAndNeverAQuestionMark) {
    const QString text = QStringLiteral("中文€");
    EXPECT_EQ(*EncodeArticle(text, SaveEncoding::Utf8), text.toUtf8());
    // € is the single byte 0x80 in GBK but two bytes in GB18030, so the two sets give different
    // output.
    EXPECT_EQ(*EncodeArticle(text, SaveEncoding::Gbk), Bytes("\xd6\xd0\xce\xc4\x80", 5));
    EXPECT_EQ(*EncodeArticle(text, SaveEncoding::Gb18030), Bytes("\xd6\xd0\xce\xc4\xa2\xe3", 6));

    QString lacking;
    // GBK cannot hold the emoji, so nothing is returned and lacking names U+1F603; GB18030 stores
    // it in four bytes.
    EXPECT_FALSE(EncodeArticle(QStringLiteral("中\U0001F603"), SaveEncoding::Gbk, &lacking));
    EXPECT_TRUE(lacking.contains("U+1F603")) << lacking.toStdString();
    EXPECT_EQ(*EncodeArticle(QStringLiteral("中\U0001F603"), SaveEncoding::Gb18030),
              Bytes("\xd6\xd0\x94\x39\xfc\x39", 6));
    // A lone surrogate, which no set holds, becomes the replacement character.
    const QString lone = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");
    EXPECT_EQ(*EncodeArticle(lone, SaveEncoding::Utf8), QByteArray("a\xEF\xBF\xBD"
                                                                   "b"));
    // Neither UTF-8 nor GB18030 may turn the lone surrogate into a question mark.
    for (SaveEncoding e : {SaveEncoding::Utf8, SaveEncoding::Gb18030}) {
        EXPECT_FALSE(EncodeArticle(lone, e)->contains('?'));
    }
}

TEST(FailureReason, SaysTheCommonReasonsInChinese) {
    const struct {
        int error;
        bool writing;
        const char* chinese;
    } cases[] = {
        {EISDIR, true, "目标是一个文件夹"},
        {ENOSPC, true, "磁盘已满"},
        {EACCES, true, "没有写入权限"},
        {EACCES, false, "没有读取权限"},
        {EROFS, true, "只读"},
    };
    for (const auto& c : cases) {
        // The system text comes from strerror, so the check follows the platform's own wording;
        // the reason must keep it and add the Chinese phrase.
        const QString system = QString::fromLocal8Bit(std::strerror(c.error));
        const QString reason = FailureReason(system, c.writing);
        EXPECT_TRUE(reason.contains(QString::fromUtf8(c.chinese))) << reason.toStdString();
        EXPECT_TRUE(reason.contains(system)) << reason.toStdString();
    }
    // Text it does not recognise comes back unchanged, with the default for the writing argument.
    EXPECT_EQ(FailureReason("something odd"), "something odd");
}
