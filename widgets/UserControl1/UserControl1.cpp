/*
 * A ticker control that shows one caption item at a time as a label scrolling upward. labelTop_ is
 * kept in twips and converted to pixels for drawing. timer1_ ends each rest period by starting
 * timer2_, whose ticks move the label by kStep until it comes to rest at the top or scrolls out
 * and the next item enters from below. Hovering the label shows a hand pointer, and a left click
 * released over the control raises Click.
 */
#include "widgets/UserControl1/UserControl1.h"

#include "widgets/UserControl1/CaptionItems.h"

#include "toolkit/ControlSite.h"
#include "toolkit/PropertyBag.h"
#include "toolkit/Rounding.h"
#include "toolkit/Surface.h"
#include "toolkit/SystemColours.h"

#include <cmath>
#include <limits>

namespace rewrix {
namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kEnterTop = 400;  // below the visible strip
constexpr int kLeaveTop = -300; // an item above this has scrolled out
// Twips per scroll tick: 10 twips, two thirds of a pixel.
constexpr int kStep = 10;

// Rounded half to even: 400 twips gives 26.67, so 27 pixels; -300 gives exactly -20.
int PixelsOf(int twips) {
    return RoundHalfEven(static_cast<double>(twips) / kTwipsPerPixel);
}

const QString kStoredDefault = QStringLiteral("Text");

} // namespace

// Only timer1_ starts enabled; timer2_ waits until the first rest ends.
UserControl1::UserControl1(ControlSite& site)
    : site_(site), timer1_(site.GetClock(), [this] { Timer1Tick(); }),
      timer2_(site.GetClock(), [this] { Timer2Tick(); }) {
    timer1_.SetInterval(kRestInterval);
    timer2_.SetInterval(kScrollInterval);
    timer1_.SetEnabled(true);
}

FontDesc UserControl1::LabelFont() {
    FontDesc f;
    f.face = QStringLiteral("宋体");
    f.points = 9;
    f.weight = 400;
    f.underline = true;
    f.charset = 134;
    return f;
}

// label1_ and label3_ change only when item 0 has a text or a link, so an empty caption leaves the
// previous label shown. label2_ keeps the raw caption.
void UserControl1::SetCaption(const QString& New_Caption) {
    const CaptionItems items(New_Caption);
    if (auto text = items.TextOf(0)) {
        label1_ = *text;
    }
    if (auto link = items.LinkOf(0)) {
        label3_ = *link;
    }
    label2_ = New_Caption;
    items_ = items;
    site_.PropertyChanged(QStringLiteral("Caption"));
    Draw();
}

// The value is not kept; only the host is notified, and nothing is redrawn.
void UserControl1::SetHref(const QString&) {
    site_.PropertyChanged(QStringLiteral("Href"));
}

void UserControl1::Timer1Tick() {
    timer1_.SetEnabled(false);
    timer2_.SetEnabled(true);
}

// The out-of-range check precedes the step. From 0 the label reaches -300 and then -310, and the
// next tick brings in the next item at 400. From there, 40 ticks lead back to 0, which is hit
// exactly because 400 is a multiple of 10, and scrolling pauses.
void UserControl1::Timer2Tick() {
    const CaptionItems& items = items_;
    if (labelTop_ < kLeaveTop) {
        // The index is a 16-bit number; a list longer than it can count starts over instead of
        // overflowing.
        if (nums_ < items.LastIndex() && nums_ < std::numeric_limits<std::int16_t>::max()) {
            ++nums_;
        } else {
            // The last item wraps to 0. For an empty caption, LastIndex is -1, so nums_ becomes 0,
            // TextOf(0) is empty and the label is kept.
            nums_ = 0;
        }
        if (auto text = items.TextOf(nums_)) {
            label1_ = *text;
        }
        if (auto link = items.LinkOf(nums_)) {
            label3_ = *link;
        }
        labelTop_ = kEnterTop;
        Draw();
        return;
    }
    labelTop_ -= kStep;
    if (labelTop_ == 0) {
        timer2_.SetEnabled(false);
        timer1_.SetEnabled(true);
    }
    Draw();
}

// Sets LabelFont on the surface before measuring, so both drawing and hit testing use that font.
// Size is rounded up to whole pixels, and the third and fourth fields are the right and bottom
// edges.
Rect UserControl1::LabelRect() const {
    Surface& s = site_.GetSurface();
    s.SetFont(LabelFont());
    const SizeF size = s.MeasureText(label1_);
    const int top = PixelsOf(labelTop_);
    return {0, top, static_cast<int>(std::ceil(size.width)),
            top + static_cast<int>(std::ceil(size.height))};
}

void UserControl1::Draw() {
    Surface& s = site_.GetSurface();
    // A surface with no area is neither drawn nor presented.
    if (s.Width() <= 0 || s.Height() <= 0) {
        return;
    }
    s.Clear();
    const Rect label = LabelRect();
    s.FillRect(label, SystemColourRef(ColourButtonFace));
    s.SetTextColour(Rgb(0, 0, 0));
    s.DrawText(label.left, label.top, label1_);
    site_.Present();
}

void UserControl1::InitialiseNew() {
    Draw();
}

const StoredTable<UserControl1>& UserControl1::StoredProperties() {
    using U = UserControl1;
    // A value equal to "Text" is not written; the caption is applied before the link.
    static const StoredTable<U> kTable = {
        {"Caption", "Caption", GetVia<&U::Caption>, SetVia<&U::SetCaption>, kStoredDefault,
         kStoredDefault, true, 0, 0, nullptr},
        {"href", "Href", GetVia<&U::href>, SetVia<&U::SetHref>, kStoredDefault, kStoredDefault,
         false, 1, 1, nullptr},
    };
    return kTable;
}

void UserControl1::LoadProperties(const PropertyBag& bag) {
    LoadStored(*this, bag, StoredProperties());
}

void UserControl1::SaveProperties(PropertyBag& bag) {
    SaveStored(*this, bag, StoredProperties());
}

void UserControl1::Resized() {
    Draw();
}

void UserControl1::Paint() {
    Draw();
}

// The pointer is changed only when the hover state flips, not on every move.
void UserControl1::MouseMove(int, int, int x, int y) {
    const bool over = LabelRect().Contains(x, y);
    if (over == overLabel_) {
        return;
    }
    overLabel_ = over;
    site_.SetMousePointer(over ? MousePointer::Hand : MousePointer::Default);
}

void UserControl1::MouseLeave() {
    if (overLabel_) {
        site_.SetMousePointer(MousePointer::Default);
    }
    overLabel_ = false;
}

void UserControl1::MouseUp(int button, int, int x, int y) {
    // Label and background alike raise Click, for a left click released over the control.
    const Surface& s = site_.GetSurface();
    // The release point must lie inside the surface, so a press dragged outside before release
    // raises nothing; an unset Click is skipped.
    if (button == ButtonLeft && x >= 0 && y >= 0 && x < s.Width() && y < s.Height() && Click) {
        Click();
    }
}

} // namespace rewrix
