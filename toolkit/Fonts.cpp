/*
 * Turns a FontDesc into a QFont that can be drawn with the fonts present on this system. The first
 * call registers replacement families for the song-style and sans face names. QFontFor calls
 * InstallFontSubstitutes every time, so the replacements are in place before any QFont is built.
 */
#include "toolkit/Fonts.h"

#include <QStringList>

#include <algorithm>

#include <mutex>

namespace rewrix {

void InstallFontSubstitutes() {
    static std::once_flag once;
    // call_once runs the registration a single time, even when fonts are first built from several
    // threads at once.
    std::call_once(once, [] {
        const QStringList song = {QStringLiteral("AR PL UMing CN"),
                                  QStringLiteral("AR PL UMing TW"),
                                  QStringLiteral("WenQuanYi Micro Hei")};
        for (const char* name : {"宋体", "SimSun", "新宋体", "NSimSun"}) {
            QFont::insertSubstitutions(QString::fromUtf8(name), song);
        }
        const QStringList sans = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                                  QStringLiteral("WenQuanYi Micro Hei")};
        for (const char* name : {"Tahoma", "MS Sans Serif", "Microsoft Sans Serif", "Arial",
                                 "Verdana", "微软雅黑", "Microsoft YaHei"}) {
            QFont::insertSubstitutions(QString::fromUtf8(name), sans);
        }
    });
}

QFont QFontFor(const FontDesc& font) {
    InstallFontSubstitutes();
    QFont f(font.face);
    f.setPixelSize(font.PixelSize());
    // Qt 6 weights run from 1 to 1000 and use the same 400 and 700 for regular and bold, so the
    // stored weight passes through after clamping.
    f.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 1, 1000)));
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikethrough);
    // Glyphs are drawn without antialiasing and with full hinting.
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

} // namespace rewrix
