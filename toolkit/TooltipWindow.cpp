/*
 * Builds and shows a tooltip window for a tool widget. TooltipTip is a frameless tool-tip widget
 * parented to the tool. Its constructor computes every rectangle, the painted outline and the
 * window mask once from the options, and paintEvent only draws from them. TooltipWindowPrivate
 * filters the tool's events: entering or moving over it starts a single-shot wake timer whose
 * timeout calls ShowAt at the cursor, while leaving, pressing, scrolling, typing or hiding calls
 * Hide. ShowAt puts the tip's hot spot on the cursor, keeps the tip on screen and starts a
 * ten-second timer that hides it again.
 */
#include "toolkit/TooltipWindow.h"

#include "toolkit/ControlHost.h"
#include "toolkit/SystemColours.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace rewrix {

namespace {

constexpr int kShadow = 4;      // depth of the drop shadow
constexpr int kRectPadding = 4; // text to border, rectangular tip
constexpr int kBalloonPadding = 9;
constexpr int kBalloonRadius = 8;
constexpr int kStemHeight = 14; // the balloon's pointer
constexpr int kStemWidth = 16;
constexpr int kStemInset = 16; // from the balloon's side to the pointer's tip
constexpr int kTitleGap = 4;   // between the title line and the text
constexpr int kIconGap = 5;    // between the icon and the title
// How long a shown tip stays up before the asleep timer hides it.
constexpr int kFallAsleepMs = 10000;
// A tip never lies under the cursor's hot spot, or the window system would
// take the cursor from the tool and the tip would close at once.
constexpr int kBelowCursor = 16;     // to the balloon's pointer
constexpr int kRectBelowCursor = 20; // to the top of a rectangular tip

// Every colour the tip paints, including system references from SystemColourRef, goes through
// TranslateColour before its channels are read.
QColor QColorOf(Colour c) {
    const Colour e = TranslateColour(c);
    return QColor(RedOf(e), GreenOf(e), BlueOf(e));
}

// Codes 1 and 4 give the information icon and 2 and 5 the warning icon; every other code gives the
// critical one. paintEvent only asks for an icon when IconSize gave a non-zero size.
QStyle::StandardPixmap PixmapOf(int icon) {
    switch (icon) {
    case TooltipInfo:
    case 4:
        return QStyle::SP_MessageBoxInformation;
    case TooltipWarning:
    case 5:
        return QStyle::SP_MessageBoxWarning;
    default:
        return QStyle::SP_MessageBoxCritical;
    }
}

// 1 to 3 are the small title icons, 4 to 6 their large forms.
int IconSize(int icon) {
    if (icon >= 1 && icon <= 3) {
        return 16;
    }
    if (icon >= 4 && icon <= 6) {
        return 32;
    }
    return 0;
}

} // namespace

// The window itself: it lays the tip out once, shapes itself and paints.
class TooltipTip : public QWidget {
public:
    // Parenting to the tool ties the tip's lifetime to the tool's widget. The flags make it a
    // tool-tip window that takes neither focus nor input. The layout is computed once here from
    // the copied options.
    TooltipTip(QWidget* tool, const TooltipOptions& o)
        : QWidget(tool, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                            Qt::WindowTransparentForInput),
          o_(o) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setLayoutDirection(o.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        LayOut();
    }

    // Where the pointer of a balloon ends, or the point a rectangular tip
    // hangs from, relative to the window.
    QPoint HotSpot() const {
        // A rectangular tip hangs from its top-left corner. ShowAt subtracts this point, which
        // puts the tip 20 pixels below the cursor.
        if (!o_.balloon) {
            return {0, -kRectBelowCursor};
        }
        // A balloon's stem tip is at y = 0 of the window, 16 pixels in from the body's left side,
        // or from its right side in right-to-left. Subtracting this point puts the stem tip 16
        // pixels below the cursor.
        return {o_.rightToLeft ? body_.right() + 1 - kStemInset : body_.left() + kStemInset,
                -kBelowCursor};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Opaque shadow, darker towards the tip: no compositor is needed.
        for (int i = kShadow; i >= 1; --i) {
            const int grey = 120 + 25 * i;
            p.fillPath(shape_.translated(i, i), QColor(grey, grey, grey));
        }
        // A set backColour overrides the desktop's info background, but the text colour always
        // comes from the desktop.
        const QColor back = o_.backColour ? QColorOf(*o_.backColour)
                                          : QColorOf(SystemColourRef(ColourInfoBackground));
        const QColor ink = QColorOf(SystemColourRef(ColourInfoText));
        p.fillPath(shape_, back);
        p.setPen(QPen(ink, 1));
        p.setRenderHint(QPainter::Antialiasing, false);
        p.drawPath(shape_);

        // titleRect_ is only set when there is a title, so an empty rectangle means there is none.
        if (!titleRect_.isEmpty()) {
            if (iconSize_ > 0) {
                const QIcon icon = style()->standardIcon(PixmapOf(o_.icon));
                icon.paint(&p, iconRect_);
            }
            p.setFont(titleFont_);
            p.setPen(ink);
            p.drawText(titleRect_, TextFlags(false), o_.title);
        }
        p.setFont(font_);
        p.setPen(ink);
        p.drawText(textRect_, TextFlags(true), o_.text);
    }

private:
    int TextFlags(bool wrap) const {
        int f = Qt::AlignTop | (o_.rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
        if (wrap) {
            f |= Qt::TextWordWrap;
        }
        return f;
    }

    void LayOut() {
        font_ = QToolTip::font();
        titleFont_ = font_;
        titleFont_.setBold(true);
        const QFontMetrics fm(font_);
        const QFontMetrics tfm(titleFont_);
        // A zero or negative maxWidth is raised to 1 so the box passed to boundingRect is never
        // empty.
        const int maxWidth = std::max(1, o_.maxWidth);
        const QRect text =
            fm.boundingRect(QRect(0, 0, maxWidth, 1 << 20), TextFlags(true), o_.text);
        const bool hasTitle = !o_.title.isEmpty();
        // An icon is shown only beside a title; without a title the icon code is ignored.
        iconSize_ = hasTitle ? IconSize(o_.icon) : 0;
        int titleWidth = 0, titleHeight = 0;
        if (hasTitle) {
            titleWidth = tfm.horizontalAdvance(o_.title) + (iconSize_ ? iconSize_ + kIconGap : 0);
            titleHeight = std::max(tfm.height(), iconSize_);
        }
        const int contentWidth = std::max(text.width(), titleWidth);
        const int contentHeight = text.height() + (hasTitle ? titleHeight + kTitleGap : 0);
        const int pad = o_.balloon ? kBalloonPadding : kRectPadding;
        const int top = o_.balloon ? kStemHeight : 0;
        // The extra 2 leaves room for the one-pixel border on each side. For example, 100×30 text
        // with no title gives a 110×40 rectangular body at y = 0. As a balloon the same text gives
        // a 120×50 body starting at y = 14, below the stem.
        body_ = QRect(0, top, contentWidth + 2 * pad + 2, contentHeight + 2 * pad + 2);
        if (o_.balloon) {
            // The body is at least 16 + 16 + 8 = 40 pixels wide, so the stem's base and the
            // rounded corner beside it fit on the top edge.
            body_.setWidth(std::max(body_.width(), kStemInset + kStemWidth + kBalloonRadius));
        }

        const QRect content = body_.adjusted(pad + 1, pad + 1, -pad - 1, -pad - 1);
        if (hasTitle) {
            const QRect line(content.left(), content.top(), content.width(), titleHeight);
            if (iconSize_) {
                // The icon is centred on the title line at its leading edge for the text
                // direction, and the title is shifted past it by the icon's size plus the gap.
                const int iy = line.top() + (titleHeight - iconSize_) / 2;
                iconRect_ = o_.rightToLeft
                                ? QRect(line.right() + 1 - iconSize_, iy, iconSize_, iconSize_)
                                : QRect(line.left(), iy, iconSize_, iconSize_);
            }
            titleRect_ = line;
            const int shift = iconSize_ ? iconSize_ + kIconGap : 0;
            if (o_.rightToLeft) {
                titleRect_.setRight(line.right() - shift);
            } else {
                titleRect_.setLeft(line.left() + shift);
            }
            // The title text is centred vertically in a line that a 32-pixel icon may make taller
            // than the font.
            titleRect_.setTop(line.top() + (titleHeight - tfm.height()) / 2);
            titleRect_.setHeight(tfm.height());
        }
        // The body text is aligned to the bottom of the content, below the title line and its gap.
        textRect_ = QRect(content.left(), content.bottom() + 1 - text.height(), content.width(),
                          text.height());

        QPainterPath path;
        if (o_.balloon) {
            // The rectangle is shrunk by one pixel so the outline drawn along it stays inside
            // body_.
            path.addRoundedRect(QRectF(body_).adjusted(0, 0, -1, -1), kBalloonRadius,
                                kBalloonRadius);
            const int tipX = HotSpot().x();
            const int baseFar = o_.rightToLeft ? tipX - kStemWidth : tipX + kStemWidth;
            QPainterPath stem;
            // The stem runs from its tip at y = 0 to one pixel inside the body's top edge, so the
            // united path has no seam. Its base reaches 16 pixels towards the far side for the
            // text direction.
            stem.moveTo(tipX, 0);
            stem.lineTo(tipX, top + 1);
            stem.lineTo(baseFar, top + 1);
            stem.closeSubpath();
            path = path.united(stem);
        } else {
            path.addRect(QRectF(body_).adjusted(0, 0, -1, -1));
        }
        shape_ = path.simplified();
        // The window grows by kShadow to the right and bottom to hold the offset shadow. The
        // 110×40 rectangular body above gives a 114×44 window.
        resize(body_.width() + kShadow, body_.bottom() + 1 + kShadow);
        const QPolygon outline = shape_.toFillPolygon().toPolygon();
        // Only the shape and a copy shifted by the shadow depth stay visible, so the corners
        // around a balloon show what lies beneath.
        QRegion mask(outline, Qt::WindingFill);
        mask += QRegion(outline.translated(kShadow, kShadow), Qt::WindingFill);
        if (!o_.balloon) {
            // A rectangular tip uses its two rectangles directly instead of the polygon.
            mask = QRegion(body_) + QRegion(body_.translated(kShadow, kShadow));
        }
        setMask(mask);
    }

    TooltipOptions o_;
    QFont font_, titleFont_;
    QRect body_, titleRect_, iconRect_, textRect_;
    int iconSize_ = 0;
    QPainterPath shape_;
};

// Watches the tool's window for the cursor resting over it and leaving.
class TooltipWindowPrivate : public QObject {
public:
    // Both timers are single-shot. wake shows the tip only if the cursor is still over the tool
    // when it fires, and asleep hides the tip. If the cursor is already over the tool when the
    // tooltip is made, waking starts at once.
    TooltipWindowPrivate(TooltipWindow* owner, QWidget* watchedTool) : q(owner), tool(watchedTool) {
        wake.setSingleShot(true);
        asleep.setSingleShot(true);
        QObject::connect(&wake, &QTimer::timeout, this, [this] {
            if (tool && tool->underMouse()) {
                q->ShowAt({QCursor::pos().x(), QCursor::pos().y()});
            }
        });
        QObject::connect(&asleep, &QTimer::timeout, this, [this] { q->Hide(); });
        if (tool) {
            tool->installEventFilter(this);
            if (tool->underMouse()) {
                StartWaking();
            }
        }
    }
    // The tip is a child of the tool, so once the tool is gone both QPointers are null and this
    // does nothing.
    ~TooltipWindowPrivate() override {
        if (tool) {
            tool->removeEventFilter(this);
        }
        delete tip.data();
    }

    void StartWaking() {
        const QStyle* style = QApplication::style();
        // start restarts a running timer, so each call delays the show by the full wake-up delay
        // again. 700 ms is used when there is no application style.
        wake.start(style ? style->styleHint(QStyle::SH_ToolTip_WakeUpDelay) : 700);
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != tool) {
            return false;
        }
        switch (e->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
            // While no tip is shown, each move restarts the delay, so the tip appears only once
            // the cursor rests. A tip already shown is not moved.
            if (!q->IsShown()) {
                StartWaking();
            }
            break;
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::Hide:
        case QEvent::WindowDeactivate:
            // Stopping wake keeps a pending show from reopening the tip after the cursor has left
            // or the user has acted.
            wake.stop();
            q->Hide();
            break;
        default:
            break;
        }
        // The filter only observes: every event goes on to the tool unchanged.
        return false;
    }

    TooltipWindow* q;
    QPointer<QWidget> tool;
    QPointer<TooltipTip> tip;
    QTimer wake;
    QTimer asleep;
};

// A tool that is not a ControlHost, or a null one, gives a null widget. The tip then has no parent
// and nothing watches for hovering. The tip is assigned after the private part starts its timers,
// before the event loop can fire them.
TooltipWindow::TooltipWindow(ControlSite* tool, const TooltipOptions& options) : options_(options) {
    QWidget* widget = dynamic_cast<ControlHost*>(tool);
    d_ = std::make_unique<TooltipWindowPrivate>(this, widget);
    d_->tip = new TooltipTip(widget, options_);
}

TooltipWindow::~TooltipWindow() = default;

QWidget* TooltipWindow::Widget() const {
    return d_->tip.data();
}

// This is false once the tip has been deleted along with its tool.
bool TooltipWindow::IsShown() const {
    return d_->tip && d_->tip->isVisible();
}

void TooltipWindow::ShowAt(Point cursor) {
    TooltipTip* tip = d_->tip.data();
    if (!tip || options_.text.isEmpty()) {
        return;
    }
    QPoint at = QPoint(cursor.x, cursor.y) - tip->HotSpot();
    // The position is clamped to the available area of the screen under the cursor, and used
    // unclamped if no screen holds that point. The max keeps the upper bound at least the lower
    // one, so an oversized tip sits at the area's left or top edge. For example, with an area
    // spanning x 0 to 1919 and a 200-wide tip, a cursor at x 1850 clamps to 1720.
    if (const QScreen* screen = QGuiApplication::screenAt(QPoint(cursor.x, cursor.y))) {
        const QRect area = screen->availableGeometry();
        at.setX(std::clamp(at.x(), area.left(),
                           std::max(area.left(), area.right() + 1 - tip->width())));
        at.setY(std::clamp(at.y(), area.top(),
                           std::max(area.top(), area.bottom() + 1 - tip->height())));
    }
    tip->move(at);
    tip->show();
    tip->raise();
    // Each show restarts the ten-second hide timer.
    d_->asleep.start(kFallAsleepMs);
}

void TooltipWindow::Hide() {
    // Hide leaves a pending wake running; the event filter stops it itself.
    d_->asleep.stop();
    if (d_->tip) {
        d_->tip->hide();
    }
}

} // namespace rewrix
