/*
 * Handles the events already queued, once, and does nothing until a QCoreApplication exists.
 */
#include "toolkit/Events.h"

#include <QCoreApplication>

namespace rewrix {

void ProcessPendingEvents() {
    if (QCoreApplication::instance() == nullptr) {
        return;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace rewrix
