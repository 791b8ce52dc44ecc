#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

namespace rewrix {

// The program's remembered choices (menu options, recent files, the folder
// last opened), kept with QSettings in the platform's standard place for a
// user's settings. A file that cannot be read or that holds nonsense never
// stops the program: a value that is missing, of the wrong kind or out of
// range reads as the caller's fallback, and a file that does not parse at
// all is ignored as a whole (and replaced on the next change).
class AppSettings {
public:
    // `file` empty: the user's standard settings file of the program.
    explicit AppSettings(const QString& file = {});
    ~AppSettings();
    AppSettings(const AppSettings&) = delete;
    AppSettings& operator=(const AppSettings&) = delete;

    // The settings file's path.
    QString FileName() const;

    bool Bool(const QString& key, bool fallback) const;
    void SetBool(const QString& key, bool value);

    // An integer in [min, max]; anything else reads as fallback.
    int Int(const QString& key, int fallback, int min, int max) const;
    void SetInt(const QString& key, int value);

    QString String(const QString& key, const QString& fallback = {}) const;
    void SetString(const QString& key, const QString& value);

    // A list of strings; a single string reads as a list of one.
    QStringList Strings(const QString& key) const;
    void SetStrings(const QString& key, const QStringList& values);

    // Writes pending changes to the file now (they are also written when the
    // object goes).
    void Sync();

    // The user's standard settings file of the program.
    static QString StandardFileName();

private:
    void BeginChange();

    std::unique_ptr<QSettings> settings_;
    // The file did not parse when it was opened: its values are not trusted.
    bool ignored_ = false;
};

} // namespace rewrix
