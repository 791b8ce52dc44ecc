#pragma once

#include "toolkit/Colour.h"

#include <QChar>
#include <QString>

namespace rewrix {

// Colour arithmetic of the image button; all results are explicit colours.

// Turns any stored colour (explicit or system) into an explicit one; -1
// (0xFFFFFFFF) when the value names no colour we know.
Colour TranslateColor(Colour colour);

// Moves each channel by f x 255, capped at 255 when f is positive and floored
// at 0 otherwise. The arithmetic is single precision on purpose: the stored
// style colours were computed that way, and double precision rounds some
// halves the other way.
Colour ShiftColor(Colour colour, float f);

// Channel-wise mean, halves going to the even neighbour.
Colour AverageColor(Colour a, Colour b);

// The colour scheme a style starts from: the silver one for the rounded
// glassy styles, blue for most, and whatever was chosen for the others.
int SchemeForStyle(int buttonStyle, int colorScheme);

struct StyleColorSet {
    Colour BackColor = 0;
    Colour ForeColor = 0;
    bool ShowFocusRect = false;
    bool PicturePushOnHover = false;
};

// The colours and focus look of a style in a scheme; what the style does not
// define is taken from `current`.
StyleColorSet StyleColorsFor(int buttonStyle, int colorScheme, const StyleColorSet& current);

// The access key a caption marks with "&" (in lower case), or a null QChar
// when it marks none. "&&" stands for a literal ampersand.
QChar AccessKeyOf(const QString& caption);

// A caption as the text call shows it: each "&" marks the next character as the access key
// and is not shown, "&&" shows one ampersand.
struct CaptionPrefix {
    QString text;
    // The position in `text` of the character shown underlined (the first marked one), or -1.
    qsizetype underline = -1;
};

CaptionPrefix StripCaptionPrefix(const QString& caption);

} // namespace rewrix
