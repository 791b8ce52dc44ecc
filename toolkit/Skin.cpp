/*
 * Loads a style sheet file, checks that it is bounded UTF-8 text that Qt's style sheet parser
 * accepts, and only then makes it the application's sheet. ReadSkinSheet does the file checks and
 * reports a reason. IsValidStyleSheet tries the sheet on a hidden widget while a temporary message
 * handler watches for the parse warning. SkinH_AttachEx chains the two.
 */
#include "toolkit/Skin.h"

#include <QApplication>
#include <QFile>
#include <QStringDecoder>
#include <QWidget>

namespace rewrix {

namespace {

// Qt reports a sheet it cannot parse only through a warning; this catches
// that warning (and keeps it off the console) while a sheet is tried out.
bool g_parseFailed = false;
QtMessageHandler g_previousHandler = nullptr;

void CatchParseWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Only the parse warning is swallowed and recorded; any other message goes on to the handler
    // that was installed before, when there is one.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Could not parse"))) {
        g_parseFailed = true;
        return;
    }
    if (g_previousHandler != nullptr) {
        g_previousHandler(type, context, message);
    }
}

} // namespace

QString ReadSkinSheet(const QString& path, QString* why) {
    const auto fail = [why](const char* reason) {
        if (why != nullptr) {
            *why = QString::fromLatin1(reason);
        }
        return QString();
    };
    QFile file(path);
    if (!file.exists()) {
        return fail("missing");
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return fail("unreadable");
    }
    if (file.size() > kMaxSkinBytes) {
        return fail("too large");
    }
    // Reading one byte past the limit catches a file that grew after the size check.
    const QByteArray bytes = file.read(kMaxSkinBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kMaxSkinBytes) {
        return fail("unreadable");
    }
    // The decoder substitutes bad sequences instead of stopping, so hasError is what reveals them.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString sheet = utf8.decode(bytes);
    if (utf8.hasError()) {
        return fail("not UTF-8");
    }
    // A NUL character marks binary data even when the bytes decode.
    if (sheet.contains(QChar(0))) {
        return fail("not text");
    }
    if (why != nullptr) {
        why->clear();
    }
    return sheet;
}

bool IsValidStyleSheet(const QString& sheet) {
    if (sheet.trimmed().isEmpty()) {
        return true;
    }
    // Without a QApplication no widget can be made, so the sheet cannot be tried and counts as
    // invalid.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        return false;
    }
    g_parseFailed = false;
    // The handler must be in place before the probe is polished, since the warning is emitted
    // while parsing.
    g_previousHandler = qInstallMessageHandler(CatchParseWarning);
    {
        // A widget's own sheet goes through the same parser as the
        // application's; polishing it parses at once.
        QWidget probe;
        probe.setAttribute(Qt::WA_DontShowOnScreen);
        probe.setStyleSheet(sheet);
        probe.ensurePolished();
    }
    // The probe's scope has ended, so everything the widget emitted passed through the catcher
    // before the old handler returns.
    qInstallMessageHandler(g_previousHandler);
    g_previousHandler = nullptr;
    return !g_parseFailed;
}

bool SkinH_AttachEx(const QString& pSkinFile, const QString& pPassword) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    Q_UNUSED(pPassword);
    if (app == nullptr) {
        return false;
    }
    const QString sheet = ReadSkinSheet(pSkinFile);
    // A null string means reading failed; since the sheet is applied only after both checks, a bad
    // file leaves the current sheet in place.
    if (sheet.isNull() || !IsValidStyleSheet(sheet)) {
        return false;
    }
    app->setStyleSheet(sheet);
    return true;
}

bool SkinH_Attach() {
    // Looks for the sheet file in the executable's directory.
    return SkinH_AttachEx(QCoreApplication::applicationDirPath() + QStringLiteral("/skinh.she"),
                          QString());
}

} // namespace rewrix
