/*
 * Stands in for a control's host: each instance adds itself to a process-wide list when built and
 * removes itself when destroyed, and ContainerSiblings searches that list for other sites with the
 * same parent and container handles that carry a control. Most services return fixed answers,
 * while the calls a control makes are stored in public fields that tests read back. Handles come
 * from a static counter, so each site gets its own. The clock is the system clock, so anything
 * timed follows real time.
 */
#pragma once

// A control site without a window: the button draws on a real surface and
// every service it asks for is recorded, so its behaviour can be driven by
// synthetic input.

#include "toolkit/Clock.h"
#include "toolkit/ControlSite.h"
#include "toolkit/Region.h"
#include "toolkit/Surface.h"

#include <QStringList>

#include <vector>

namespace rewrix {

class FakeSite : public ControlSite {
public:
    explicit FakeSite(int width = 100, int height = 30, std::uintptr_t parent = 1,
                      std::uintptr_t container = 1)
        : surface_(width, height), parent_(parent), container_(container) {
        // The counter is pre-incremented, so the first site gets 1001 and handles are not reused
        // within a process.
        static std::uintptr_t next = 1000;
        handle_ = ++next;
        All().push_back(this);
    }
    // Leaving the list on destruction keeps ContainerSiblings from returning a destroyed site's
    // control.
    ~FakeSite() override { std::erase(All(), this); }

    Surface& surface() override { return surface_; }
    void present() override { ++presents; }
    void setWindowRegion(const Region& r) override { region = r; }
    FontDesc ambientFont() const override { return ambient; }
    QString displayName() const override { return name; }
    bool userMode() const override { return true; }
    bool displayAsDefault() const override { return isDefault; }
    bool isCancel() const override { return false; }
    // The ambient back colour is always system colour 15.
    Colour ambientBackColour() const override { return SystemColourRef(15); }
    void propertyChanged(const QString& n) override { changed.append(n); }
    // Real time, not a manual clock, so nothing here steps a timer on demand.
    Clock& clock() override { return Clock::System(); }
    void setMouseCapture(bool on) override { capture = on; }
    bool hasMouseCapture() const override { return capture; }
    void setMousePointer(MousePointer p) override { pointer = p; }
    // Reports success only for a non-empty picture and keeps nothing.
    bool setMouseIcon(const Picture& p) override { return !p.isEmpty(); }
    void setAccessKeys(const QString& keys) override { accessKeys = keys; }
    bool enabled() const override { return isEnabled; }
    void setEnabled(bool on) override { isEnabled = on; }
    bool hasFocus() const override { return false; }
    bool parentActive() const override { return true; }
    std::uintptr_t windowHandle() const override { return handle_; }
    std::uintptr_t parentWindowHandle() const override { return parent_; }
    std::uintptr_t containerHandle() const override { return container_; }
    // A fixed offset: client (10, 5) maps to screen (510, 305).
    Point mapToScreen(Point p) const override { return {p.x + 500, p.y + 300}; }
    bool cursorInside() const override { return inside; }
    // Sites with no control are skipped; with the default handles 1 and 1, every site built with
    // defaults is a sibling of every other.
    std::vector<OwnerDrawnControl*> ContainerSiblings() const override {
        std::vector<OwnerDrawnControl*> out;
        for (FakeSite* site : All()) {
            if (site != this && site->control && site->parent_ == parent_ &&
                site->container_ == container_) {
                out.push_back(site->control);
            }
        }
        return out;
    }
    void moveFocus(bool forward) override { focusMoves.append(forward ? "next" : "previous"); }
    // The surface only grows, one side at a time: at 100 × 30, a minimum of 120 × 20 gives 120 ×
    // 30.
    void setMinimumControlSize(int w, int h) override {
        if (surface_.width() < w || surface_.height() < h)
            surface_.resize(std::max(w, surface_.width()), std::max(h, surface_.height()));
    }

    // The control on this site, for its siblings to find.
    OwnerDrawnControl* control = nullptr;
    QStringList changed;
    QStringList focusMoves;
    Region region;
    FontDesc ambient;
    QString name = QStringLiteral("lumobutton1");
    QString accessKeys;
    MousePointer pointer = MousePointer::Default;
    int presents = 0;
    bool capture = false;
    bool inside = false;
    bool isDefault = false;
    bool isEnabled = true;

private:
    // A function-local static, created on first use and shared by every FakeSite.
    static std::vector<FakeSite*>& All() {
        static std::vector<FakeSite*> all;
        return all;
    }

    Surface surface_;
    std::uintptr_t parent_;
    std::uintptr_t container_;
    std::uintptr_t handle_;
};

} // namespace rewrix
