/*
 * Wraps one QSettings INI file so that reading never fails: every getter turns the stored value
 * into text with AsText and parses that, giving the caller's fallback when the value is missing,
 * of another kind or out of range, or when the file did not parse. Each setter first calls
 * BeginChange, which empties an unparsed file before its first write.
 */
#include "shell/AppSettings.h"

#include <QMetaType>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

namespace rewrix {

namespace {

// A value of the settings file as text, or a null string when it is not text
// (a list, a byte array of another kind, nothing).
QString AsText(const QVariant& value) {
    // INI values usually arrive as strings; bools and integers are turned into text as well, so
    // the getters parse a single form.
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toString();
    default:
        return QString();
    }
}

} // namespace

AppSettings::AppSettings(const QString& file)
    : settings_(std::make_unique<QSettings>(file.isEmpty() ? StandardFileName() : file,
                                            QSettings::IniFormat)) {
    // Any status other than NoError marks the whole file as ignored; its contents stay on disk
    // until the first change.
    ignored_ = settings_->status() != QSettings::NoError;
}

AppSettings::~AppSettings() = default;

QString AppSettings::StandardFileName() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Rewrix/rewrix.conf");
}

QString AppSettings::FileName() const {
    return settings_->fileName();
}

bool AppSettings::Bool(const QString& key, bool fallback) const {
    if (ignored_) {
        return fallback;
    }
    // Case and surrounding spaces are ignored: " TRUE " reads as true, while "yes" reads as the
    // fallback.
    const QString text = AsText(settings_->value(key)).trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1")) {
        return true;
    }
    if (text == QLatin1String("false") || text == QLatin1String("0")) {
        return false;
    }
    return fallback;
}

void AppSettings::SetBool(const QString& key, bool value) {
    BeginChange();
    settings_->setValue(key, value);
}

int AppSettings::Int(const QString& key, int fallback, int min, int max) const {
    if (ignored_) {
        return fallback;
    }
    bool ok = false;
    // Parsed as a 64-bit number so a value beyond int's range is checked against the bounds
    // instead of wrapping: "70000" with max 65535 gives the fallback.
    const qlonglong number = AsText(settings_->value(key)).trimmed().toLongLong(&ok);
    if (!ok || number < min || number > max) {
        return fallback;
    }
    return static_cast<int>(number);
}

void AppSettings::SetInt(const QString& key, int value) {
    BeginChange();
    settings_->setValue(key, value);
}

QString AppSettings::String(const QString& key, const QString& fallback) const {
    if (ignored_) {
        return fallback;
    }
    const QString text = AsText(settings_->value(key));
    return text.isNull() ? fallback : text;
}

void AppSettings::SetString(const QString& key, const QString& value) {
    BeginChange();
    settings_->setValue(key, value);
}

QStringList AppSettings::Strings(const QString& key) const {
    if (ignored_) {
        return {};
    }
    const QVariant value = settings_->value(key);
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList();
    }
    if (value.typeId() == QMetaType::QVariantList) {
        QStringList strings;
        for (const QVariant& item : value.toList()) {
            const QString text = AsText(item);
            if (!text.isNull()) {
                strings.append(text);
            }
        }
        return strings;
    }
    // A lone string becomes a list of one; an empty or non-text value gives an empty list.
    const QString text = AsText(value);
    return text.isEmpty() ? QStringList() : QStringList{text};
}

void AppSettings::SetStrings(const QString& key, const QStringList& values) {
    BeginChange();
    settings_->setValue(key, values);
}

void AppSettings::BeginChange() {
    // A file that did not parse is replaced by what the user chooses from now on.
    if (ignored_) {
        // Clearing drops every key of the unparsed file, so later syncs write only what is set
        // from now on.
        settings_->clear();
        ignored_ = false;
    }
}

void AppSettings::Sync() {
    settings_->sync();
}

} // namespace rewrix
