/*
 * Renders push-button bevels with the application's Qt widget style into an off-screen image and
 * copies the opaque pixels onto a Surface. VisualStylesActive compares the current style's name
 * with Qt's classic "windows" style.
 */
#include "toolkit/VisualStyle.h"

#include "toolkit/Surface.h"
#include "toolkit/SystemColours.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <vector>

namespace rewrix {
namespace {

// Widget styles need a QApplication, so under any other application type this is null and both
// public functions fall back.
const QStyle* WidgetStyle() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return nullptr;
    }
    return QApplication::style();
}

// Disabled drops State_Enabled and switches the palette to its disabled group. Pressed is sunken
// and every other state raised. Hot adds mouse-over, and Default adds the default-button feature.
// None and Normal both come out as an enabled raised button.
QStyleOptionButton BevelOption(int width, int height, PushButtonState state) {
    QStyleOptionButton option;
    option.rect = QRect(0, 0, width, height);
    option.palette = QApplication::palette();
    option.state = QStyle::State_None;
    if (state != PushButtonState::Disabled) {
        option.state |= QStyle::State_Enabled;
    } else {
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    }
    if (state == PushButtonState::Hot) {
        option.state |= QStyle::State_MouseOver;
    }
    option.state |= state == PushButtonState::Pressed ? QStyle::State_Sunken : QStyle::State_Raised;
    if (state == PushButtonState::Default) {
        option.features |= QStyleOptionButton::DefaultButton;
    }
    return option;
}

} // namespace

bool VisualStylesActive() {
    const QStyle* style = WidgetStyle();
    return style && style->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) != 0;
}

void DrawPushButtonBevel(Surface& surface, const Rect& r, PushButtonState state) {
    const QStyle* style = WidgetStyle();
    if (!style || r.IsEmpty()) {
        return;
    }
    // The image is filled with the button face first, so areas the style leaves transparent show
    // that colour once alpha is dropped.
    QImage bevel(r.Width(), r.Height(), QImage::Format_ARGB32_Premultiplied);
    const Colour face = TranslateColour(SystemColourRef(ColourButtonFace));
    bevel.fill(QColor(RedOf(face), GreenOf(face), BlueOf(face)));
    const QStyleOptionButton option = BevelOption(r.Width(), r.Height(), state);
    {
        // The painter ends with this block, before the image is converted and read.
        QPainter painter(&bevel);
        style->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, nullptr);
    }
    const QImage opaque = bevel.convertToFormat(QImage::Format_RGB32);
    // Pixels are stored row-major at index y × width + x, the layout DrawPixels is given.
    std::vector<Colour> pixels(static_cast<size_t>(r.Width()) * r.Height());
    for (int y = 0; y < r.Height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
        for (int x = 0; x < r.Width(); ++x) {
            pixels[static_cast<size_t>(y) * r.Width() + x] =
                Rgb(qRed(row[x]), qGreen(row[x]), qBlue(row[x]));
        }
    }
    surface.DrawPixels(r.left, r.top, r.Width(), r.Height(), pixels.data());
}

} // namespace rewrix
