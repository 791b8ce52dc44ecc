#pragma once

#include <QtGlobal>

#include <exception>

namespace rewrix {

// Drawing never throws out of a paint handler: a control that fails to draw keeps what was
// painted. The failure is logged the first time it happens at a place (`logged` is that
// place's flag), so a failure that repeats on every redraw cannot flood the log.
inline void LogDrawingFailure(bool& logged, const char* where, const std::exception& error) {
    if (!logged) {
        logged = true;
        qWarning("%s: drawing failed: %s", where, error.what());
    }
}

} // namespace rewrix
