#pragma once

#include "toolkit/Clock.h"
#include "toolkit/ControlSite.h"
#include "toolkit/Region.h"
#include "toolkit/Surface.h"

namespace rewrix {

// A host without a window: the control draws on a surface that nobody shows. For pictures made
// by tools, for benchmarks, and wherever a control's drawing is wanted without the window system.
class OffscreenSite : public ControlSite {
public:
    OffscreenSite(const QString& displayName, int width, int height);

    const Region& WindowRegion() const { return region_; }
    // The surface as a window behind it would see it: what the window shape hides is white.
    // No shape set means the whole surface shows.
    QImage ShapedImage() const;
    ManualClock& GetManualClock() { return clock_; }
    void SetAmbientFont(const FontDesc& font) { ambientFont_ = font; }

    Surface& GetSurface() override { return surface_; }
    void Present() override {}
    void SetWindowRegion(const Region& region) override { region_ = region; }
    FontDesc AmbientFont() const override { return ambientFont_; }
    QString DisplayName() const override { return displayName_; }
    bool UserMode() const override { return true; }
    bool DisplayAsDefault() const override { return false; }
    bool IsCancel() const override { return false; }
    Colour AmbientBackColour() const override { return SystemColourRef(15); }
    void PropertyChanged(const QString&) override {}
    Clock& GetClock() override { return clock_; }
    void SetMouseCapture(bool on) override { capture_ = on; }
    bool HasMouseCapture() const override { return capture_; }
    void SetMousePointer(MousePointer) override {}
    bool SetMouseIcon(const Picture&) override { return false; }
    void SetAccessKeys(const QString&) override {}
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool on) override { enabled_ = on; }
    bool HasFocus() const override { return false; }
    bool ParentActive() const override { return true; }
    std::uintptr_t WindowHandle() const override { return reinterpret_cast<std::uintptr_t>(this); }
    std::uintptr_t ParentWindowHandle() const override { return 0; }
    Point MapToScreen(Point p) const override { return p; }
    bool CursorInside() const override { return false; }

private:
    QString displayName_;
    Surface surface_;
    Region region_;
    ManualClock clock_;
    FontDesc ambientFont_;
    bool capture_ = false;
    bool enabled_ = true;
};

} // namespace rewrix
