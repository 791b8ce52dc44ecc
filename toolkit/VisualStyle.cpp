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

const QStyle* WidgetStyle() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return nullptr;
    }
    return QApplication::style();
}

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
    if (!style || r.isEmpty()) {
        return;
    }
    QImage bevel(r.width(), r.height(), QImage::Format_ARGB32_Premultiplied);
    const Colour face = TranslateColour(SystemColourRef(ColourButtonFace));
    bevel.fill(QColor(RedOf(face), GreenOf(face), BlueOf(face)));
    const QStyleOptionButton option = BevelOption(r.width(), r.height(), state);
    {
        QPainter painter(&bevel);
        style->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, nullptr);
    }
    const QImage opaque = bevel.convertToFormat(QImage::Format_RGB32);
    std::vector<Colour> pixels(static_cast<size_t>(r.width()) * r.height());
    for (int y = 0; y < r.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
        for (int x = 0; x < r.width(); ++x) {
            pixels[static_cast<size_t>(y) * r.width() + x] =
                Rgb(qRed(row[x]), qGreen(row[x]), qBlue(row[x]));
        }
    }
    surface.drawPixels(r.left, r.top, r.width(), r.height(), pixels.data());
}

} // namespace rewrix
