/*
 * Skin loading is checked here. SkinH_AttachEx reads a style sheet file and installs it as the
 * application's sheet only when the file is readable, within kMaxSkinBytes, valid UTF-8 and
 * parsable. Otherwise the application stays unskinned. SkinH_Attach takes skinh.she from the
 * executable's folder. TearDown clears the sheet so every test starts unskinned.
 */
#include "toolkit/Skin.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace rewrix;

namespace {

class SkinTest : public testing::Test {
protected:
    void TearDown() override { qApp->setStyleSheet(QString()); }

    // A failed open is reported as a test failure, but the path is still returned, so the case
    // goes on.
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir dir_;
};

const QByteArray kGoodSheet = "/* a comment header */\nQPushButton { background: #ff0000; }\n";

TEST_F(SkinTest, AppliesASheetToTheApplication) {
    const QString path = Write("skinh.she", kGoodSheet);
    QPushButton button("OK");
    button.resize(80, 24);
    const QImage before = button.grab().toImage();
    EXPECT_TRUE(SkinH_AttachEx(path, QString()));
    EXPECT_EQ(qApp->styleSheet(), QString::fromUtf8(kGoodSheet));
    // Comparing the grabs proves the sheet changed the painting (the red background), not only the
    // stored text.
    EXPECT_NE(button.grab().toImage(), before);
}

TEST_F(SkinTest, TheShippedSkinIsAcceptedAndInstalledBesideTheProgram) {
    QString why;
    // The shipped sheet must read and validate, and its installed copy must attach and give the
    // same text.
    const QString sheet = ReadSkinSheet(REWRIX_SOURCE_DIR "/program/skinh.she", &why);
    ASSERT_FALSE(sheet.isEmpty()) << why.toStdString();
    EXPECT_TRUE(IsValidStyleSheet(sheet));
    EXPECT_TRUE(SkinH_AttachEx(REWRIX_PROGRAM_DIR "/skinh.she", QString()));
    EXPECT_EQ(qApp->styleSheet(), sheet);
}

TEST_F(SkinTest, ABadSkinFileLeavesTheProgramUnskinned) {
    // The cases cover a missing file, a folder, GBK bytes, control bytes, an unclosed block, and a
    // file four bytes over kMaxSkinBytes (the spaces plus the comment marks).
    const struct {
        const char* name;
        QString path;
    } cases[] = {
        {"missing", dir_.filePath("nothing-here.she")},
        {"a directory", dir_.path()},
        {"not UTF-8", Write("gbk.she", "/* \xc6\xa4\xb7\xf4 */ QPushButton { color: red; }")},
        {"binary", Write("binary.she", QByteArray("QPushButton {\0\1\2}", 17))},
        {"unparsable", Write("broken.she", "QPushButton { color: red; ")},
        {"too large", Write("large.she", "/*" + QByteArray(kMaxSkinBytes, ' ') + "*/")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(SkinH_AttachEx(c.path, QString()));
        // TearDown runs only after the loop, so an empty sheet here also shows that no earlier
        // case installed anything.
        EXPECT_TRUE(qApp->styleSheet().isEmpty());
    }
}

QStringList g_messages;
// Every message that reaches this handler is kept, so the test can see which ones got through.
void Record(QtMsgType, const QMessageLogContext&, const QString& message) {
    g_messages.append(message);
}

TEST_F(SkinTest, TheParserWarningIsCaughtAndOtherMessagesStillFlow) {
    g_messages.clear();
    // The parser's warning about the unclosed block must not reach Record, while the later
    // qWarning must still arrive.
    const QtMessageHandler previous = qInstallMessageHandler(Record);
    const bool broken = IsValidStyleSheet("QCheckBox { color: ");
    qWarning("after the check");
    qInstallMessageHandler(previous);
    EXPECT_FALSE(broken);
    EXPECT_EQ(g_messages, QStringList{"after the check"});
}

TEST_F(SkinTest, AttachTakesTheSkinBesideTheExecutable) {
    const QString path = QCoreApplication::applicationDirPath() + "/skinh.she";
    // Removing any old copy first makes the first attach fail. The copy is removed again before
    // the last check, which shows the installed sheet outlives its file.
    QFile::remove(path);
    EXPECT_FALSE(SkinH_Attach());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kGoodSheet);
    file.close();
    EXPECT_TRUE(SkinH_Attach());
    QFile::remove(path);
    EXPECT_EQ(qApp->styleSheet(), QString::fromUtf8(kGoodSheet));
}

} // namespace
