#pragma once

// What a control told its host, as a test reads it: the property-changed notices in order, how
// many times the control asked for its picture to be shown, and how many times the window
// system painted the host.

#include "toolkit/ControlHost.h"

#include <QEvent>
#include <QObject>
#include <QStringList>

namespace rewrix {

class HostLog : public QObject {
public:
    explicit HostLog(ControlHost& host) {
        connect(&host, &ControlHost::PropertyChangedNotice, this,
                [this](const QString& name) { changed.append(name); });
        connect(&host, &ControlHost::Presented, this, [this] { ++presents; });
        host.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }

    void Clear() {
        changed.clear();
        presents = 0;
    }

    QStringList changed;
    int presents = 0;
    int paints = 0;
};

} // namespace rewrix
