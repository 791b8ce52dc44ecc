#pragma once

#include "toolkit/Colour.h"
#include "toolkit/FontDesc.h"
#include "toolkit/Geometry.h"
#include "toolkit/OwnerDrawnControl.h"
#include "toolkit/PictureObject.h"
#include "toolkit/StoredProperties.h"
#include "widgets/lumobutton/lumobuttonPainter.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace rewrix {

class ControlSite;
class PopupMenu;
class PopupMenuItem;
class PropertyBag;
class TooltipWindow;

// The events of an image button, as signals named after them. Every event is
// also announced through EventRaised with its number, in the order raised.
class lumobuttonEvents : public QObject {
    Q_OBJECT
public:
    enum Number : int {
        ClickEvent = -600,
        DblClickEvent = -601,
        MouseEnterEvent = 1,
        MouseLeaveEvent = 2,
        MouseUpEvent = -607,
        MouseDownEvent = -605,
        KeyDownEvent = -602,
        KeyUpEvent = -604,
        KeyPressEvent = -603,
    };
    using QObject::QObject;

signals:
    void Click();
    void DblClick();
    void MouseEnter();
    void MouseLeave();
    // Declared for handlers written against it; never raised.
    void MouseMove(short Button, short Shift, float X, float Y);
    void MouseUp(short Button, short Shift, float X, float Y);
    void MouseDown(short Button, short Shift, float X, float Y);
    void KeyDown(short KeyCode, short Shift);
    void KeyUp(short KeyCode, short Shift);
    void KeyPress(short KeyAcsii);
    void EventRaised(int number);
};

// The owner-drawn image button: a push, check or option button with a
// caption, up to three pictures, fourteen drawing styles, an optional
// drop-down menu and a tooltip of its own. It draws on the surface of the host
// it is given and gets its input from that host.
class lumobutton : public OwnerDrawnControl {
public:
    explicit lumobutton(ControlSite& site);
    ~lumobutton() override;

    ControlSite& Site() const { return site_; }
    const lumobuttonState& State() const { return state_; }
    // Each stored and published property once: key, defaults, orders, redraw, description.
    static const StoredTable<lumobutton>& StoredProperties();

    // Properties.
    Colour BackColor() const { return p_.BackColor; }
    void SetBackColor(Colour value);
    int ButtonStyle() const { return static_cast<int>(p_.ButtonStyle); }
    void SetButtonStyle(int value);
    const QString& Caption() const { return p_.Caption; }
    void SetCaption(const QString& New_Caption);
    int CaptionAlign() const { return static_cast<int>(p_.CaptionAlign); }
    void SetCaptionAlign(int v) { Store(p_.CaptionAlign, v, "CaptionAlign"); }
    int DropDownSymbol() const { return p_.DropDownSymbol; }
    void SetDropDownSymbol(int v) { Store(p_.DropDownSymbol, v, "DropDownSymbol"); }
    bool DropDownSeparator() const { return p_.DropDownSeparator; }
    void SetDropDownSeparator(bool v) { Store(p_.DropDownSeparator, v, "DropDownSeparator"); }
    int DisabledPictureMode() const { return p_.DisabledPictureMode; }
    void SetDisabledPictureMode(int v) { Store(p_.DisabledPictureMode, v, "DisabledPictureMode"); }
    bool Enabled() const { return p_.Enabled; }
    void SetEnabled(bool value);
    const FontDesc& Font() const { return p_.Font; }
    void SetFont(const FontDesc& value);
    Colour ForeColor() const { return p_.ForeColor; }
    void SetForeColor(Colour v) { Store(p_.ForeColor, v, "ForeColor"); }
    Colour ForeColorHover() const { return p_.ForeColorHover; }
    void SetForeColorHover(Colour v) { Store(p_.ForeColorHover, v, "ForeColorHover"); }
    bool HandPointer() const { return p_.HandPointer; }
    void SetHandPointer(bool value);
    std::uintptr_t hwnd() const;
    Colour MaskColor() const { return p_.MaskColor; }
    void SetMaskColor(Colour v) { Store(p_.MaskColor, v, "MaskColor"); }
    int Mode() const { return p_.Mode; }
    void SetMode(int value);
    const PictureRef& MouseIcon() const { return p_.MouseIcon; }
    void SetMouseIcon(const PictureRef& value);
    int16_t GetMousePointer() const { return p_.MousePointer; }
    void SetMousePointer(int16_t value);
    const PictureRef& PictureNormal() const { return p_.PictureNormal; }
    void SetPictureNormal(const PictureRef& value);
    const PictureRef& PictureHot() const { return p_.PictureHot; }
    void SetPictureHot(const PictureRef& v) { SetVariant(p_.PictureHot, v, "PictureHot"); }
    const PictureRef& PictureDown() const { return p_.PictureDown; }
    void SetPictureDown(const PictureRef& v) { SetVariant(p_.PictureDown, v, "PictureDown"); }
    int PictureAlign() const { return static_cast<int>(p_.PictureAlign); }
    void SetPictureAlign(int value);
    bool PictureShadow() const { return p_.PictureShadow; }
    void SetPictureShadow(bool v) { Store(p_.PictureShadow, v, "PictureShadow"); }
    int PictureEffectOnOver() const { return static_cast<int>(p_.PictureEffectOnOver); }
    void SetPictureEffectOnOver(int v) { Store(p_.PictureEffectOnOver, v, "PictureEffectOnOver"); }
    int PictureEffectOnDown() const { return static_cast<int>(p_.PictureEffectOnDown); }
    void SetPictureEffectOnDown(int v) { Store(p_.PictureEffectOnDown, v, "PictureEffectOnDown"); }
    bool PicturePushOnHover() const { return p_.PicturePushOnHover; }
    void SetPicturePushOnHover(bool v) { Store(p_.PicturePushOnHover, v, "PicturePushOnHover"); }
    uint8_t PictureOpacity() const { return p_.PictureOpacity; }
    void SetPictureOpacity(uint8_t v) { Store(p_.PictureOpacity, v, "PictureOpacity"); }
    uint8_t PictureOpacityOnOver() const { return p_.PictureOpacityOnOver; }
    void SetPictureOpacityOnOver(uint8_t v) {
        Store(p_.PictureOpacityOnOver, v, "PictureOpacityOnOver");
    }
    bool RightToLeft() const { return p_.RightToLeft; }
    void SetRightToLeft(bool v) { Store(p_.RightToLeft, v, "RightToLeft"); }
    int CaptionEffects() const { return static_cast<int>(p_.CaptionEffects); }
    void SetCaptionEffects(int v) { Store(p_.CaptionEffects, v, "CaptionEffects"); }
    bool ShowFocusRect() const { return p_.ShowFocusRect; }
    void SetShowFocusRect(bool v) { Store(p_.ShowFocusRect, v, "ShowFocusRect"); }
    bool UseMaskColor() const { return p_.UseMaskColor; }
    void SetUseMaskColor(bool value);
    bool Value() const { return p_.Value; }
    void SetValue(bool value);
    const QString& TooltipTitle() const { return p_.TooltipTitle; }
    void SetTooltipTitle(const QString& v) { Store(p_.TooltipTitle, v, "TooltipTitle"); }
    const QString& ToolTip() const { return p_.ToolTip; }
    void SetToolTip(const QString& v) { Store(p_.ToolTip, v, "ToolTip"); }
    Colour TooltipBackColor() const { return p_.TooltipBackColor; }
    void SetTooltipBackColor(Colour v) { Store(p_.TooltipBackColor, v, "TooltipBackColor"); }
    int ToolTipIcon() const { return p_.ToolTipIcon; }
    void SetToolTipIcon(int lTooltipIcon) { Store(p_.ToolTipIcon, lTooltipIcon, "ToolTipIcon"); }
    int ToolTipType() const { return p_.ToolTipType; }
    void SetToolTipType(int lNewTTType) { Store(p_.ToolTipType, lNewTTType, "ToolTipType"); }
    int ColorScheme() const { return static_cast<int>(p_.ColorScheme); }
    void SetColorScheme(int value);

    // Methods.
    // Attaches a drop-down menu shown on a press instead of clicking; a null
    // menu is ignored. Align is 0 to 7 (where the menu opens), Flags the
    // menu's alignment flags (8: right edge at the anchor, 32: bottom edge).
    void SetPopupMenu(PopupMenu* menu, int Align, int Flags, PopupMenuItem* DefaultMenu = nullptr);
    void UnsetPopupMenu();
    PopupMenu* PopupMenuRef() const { return PopupMenuRef_; }

    // Operations the drawing builds on.
    void Redraw();
    // The colours the style brings, from the scheme it starts from when asked.
    void ApplyStyleColors(bool resetScheme = false);
    void UpdateAccessKey();
    void ApplyRegion();
    // The current tooltip window, if one was made.
    TooltipWindow* TipWindow() const { return TipWindow_.get(); }

    // Life cycle and input from the host.
    void InitialiseNew() override;
    void LoadProperties(const PropertyBag& bag) override;
    void SaveProperties(PropertyBag& bag) override;
    void Resized() override { RunResize(); }
    void Paint() override { Redraw(); }
    void MouseDown(int button, int shift, int x, int y) override;
    void MouseUp(int button, int shift, int x, int y) override;
    void MouseMove(int button, int shift, int x, int y) override;
    void DblClick(int button, int shift, int x, int y) override;
    void MouseLeave() override;
    void KeyDown(int keyCode, int shift) override;
    void KeyUp(int keyCode, int shift) override;
    void KeyPress(int keyAscii) override;
    void AccessKeyPress(int key) override;
    void GotFocus() override { state_.HasFocus = true; }
    void LostFocus() override;
    // The button shows its own tooltip; the host has none for it.
    void Show() override {}
    void Hide() override {}
    void ParentActivationChanged(bool active) override;
    void AmbientChanged(const QString& name) override;

    // Whether the application draws with visual styles (the themed style
    // needs them); asked once per button.
    bool ThemeActive();

    // The events the button raises.
    lumobuttonEvents& Events() { return events_; }

private:
    // Report a property change to the host.
    void Changed(const char* name);
    // Stores a property's new value, reports it and redraws when its row says so.
    template <class T, class V> void Store(T& field, const V& value, const char* name) {
        field = static_cast<T>(value);
        Changed(name);
        if (const auto* row = FindStored(StoredProperties(), name); row && row->redraws) {
            Redraw();
        }
    }
    // The hot and pressed pictures vary the normal one; without it the first given becomes it.
    void SetVariant(PictureRef& field, const PictureRef& value, const char* name);
    // A stored table row's reading and applying of a property.
    template <auto Member> static StoredValue GetField(const lumobutton& button);
    template <auto Member> static void SetField(lumobutton& button, const StoredValue& value);
    template <auto Member>
    static StoredProperty<lumobutton> Row(const char* name, StoredDefault<lumobutton> byDefault,
                                          bool redraws, int loadOrder, int saveOrder,
                                          const char* description, const char* category = nullptr);
    // The themed style turns into the rounded one where there are no visual styles.
    void SettleThemedStyle();
    // Sets DrawState and redraws, unless it is already that state.
    void SetDrawState(int state);
    void ShowHandIfAsked();
    // Announces the event by its number, then through its own signal.
    template <class... Signal, class... Args>
    void Raise(int number, void (lumobuttonEvents::*signal)(Signal...), Args... args) {
        emit events_.EventRaised(number);
        emit(events_.*signal)(static_cast<Signal>(args)...);
    }
    void ClearOptionSiblings();
    void ShowDropDownMenu();
    void CreateTooltip();
    // Check buttons toggle, option buttons set themselves and clear their siblings.
    void ToggleValue();
    // Ends a press and the focus along with it.
    void DropPress();
    void RunResize();
    void mFont_FontChanged(const QString& PropertyName);

    static const StoredTable<lumobutton> kStoredProperties;

    ControlSite& site_;
    lumobuttonEvents events_;
    lumobuttonState state_;
    lumobuttonProperties p_;
    PopupMenu* PopupMenuRef_ = nullptr;
    PopupMenuItem* PopupDefault_ = nullptr;
    std::unique_ptr<TooltipWindow> TipWindow_;
};

// The button's published interface as a property browser shows it: each
// property, event and method in the published order, with its description
// and, for a few properties, the category it is grouped under.
struct lumobuttonMember {
    const char* name;
    const char* description; // null when none is published
    const char* category;    // null when ungrouped
    int number = 0;          // events only: the number it is raised with
};

const std::vector<lumobuttonMember>& LumobuttonPublishedProperties();
const std::vector<lumobuttonMember>& LumobuttonPublishedEvents();
const std::vector<lumobuttonMember>& LumobuttonPublishedMethods();

} // namespace rewrix
