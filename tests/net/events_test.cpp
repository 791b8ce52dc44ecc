/*
 * Checks that ProcessPendingEvents runs every call already queued and then returns, without
 * waiting for a timer that has not yet fired.
 */
#include "toolkit/Events.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

using namespace rewrix;

namespace {

TEST(Events, HandlesWhatIsPendingAndReturns) {
    QObject receiver;
    int ran = 0;
    QMetaObject::invokeMethod(
        &receiver, [&] { ++ran; }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        &receiver, [&] { ++ran; }, Qt::QueuedConnection);
    ProcessPendingEvents();
    EXPECT_EQ(ran, 2);
    // Nothing pending: it must not wait for something to happen.
    QTimer later;
    later.setSingleShot(true);
    QObject::connect(&later, &QTimer::timeout, [&] { ++ran; });
    // The hour-long timer is the only thing left to wait for; if the call blocked on it, the test
    // would hang.
    later.start(60 * 60 * 1000);
    ProcessPendingEvents();
    EXPECT_EQ(ran, 2);
}

} // namespace
