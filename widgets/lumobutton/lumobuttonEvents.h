#pragma once

#include <QObject>

namespace rewrix {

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

} // namespace rewrix
