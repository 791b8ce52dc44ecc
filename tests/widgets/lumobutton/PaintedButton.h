#pragma once

// A loaded button of a given style and size, with the colours pinned to the classic table and
// the state driven through its input as a user would.

#include "tests/support/HostedControl.h"
#include "toolkit/PropertyBag.h"
#include "toolkit/Surface.h"
#include "toolkit/SystemColours.h"
#include "widgets/lumobutton/lumobutton.h"
#include "widgets/lumobutton/lumobuttonPainter.h"

#include <QImage>

namespace rewrix {

struct PaintedButton {
    HostedControl<lumobutton> hosted;
    lumobutton& button = hosted.control;
    Surface& surface = hosted.host.GetSurface();

    PaintedButton(int style, int width = 100, int height = 30, int scheme = -1)
        : hosted(QStringLiteral("lumobutton1"), width, height) {
        SetSystemColourSource(SystemColourSource::Classic);
        button.LoadProperties(PropertyBag{});
        button.SetCaption(QString());
        button.SetButtonStyle(style);
        if (scheme >= 0) {
            button.SetColorScheme(scheme);
        }
    }
    int W() { return surface.Width(); }
    int H() { return surface.Height(); }
    Colour Px(int x, int y) { return surface.Pixel(x, y); }
    QImage Image() { return surface.Image().copy(); }
    // The cursor comes over the button's middle.
    void Hot() { hosted.Hover(W() / 2, H() / 2); }
    void Down() {
        Hot();
        button.MouseDown(ButtonLeft, 0, W() / 2, H() / 2);
    }
    void Focus(bool active = true) {
        button.ParentActivationChanged(active);
        button.GotFocus();
        button.Redraw();
    }
};

inline PictureRef SolidPicture(int w, int h, QRgb colour, bool alpha = false,
                               PictureObject::Type type = PictureObject::Type::Bitmap) {
    QImage image(w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(QColor::fromRgba(colour));
    return PictureObject::FromImage(image, type);
}

} // namespace rewrix
