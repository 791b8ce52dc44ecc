/*
 * Runs the controls' timers on one of two clocks: SystemClock backs each Timer with a QTimer on
 * the event loop, and ManualClock keeps a due time per timer and fires ticks only when FireNext or
 * Advance is called. Every Timer setter stores its value and then calls its clock's TimerChanged,
 * which starts or stops the tick; the Timer destructor calls TimerDestroyed so the clock drops its
 * entry.
 */
#include "toolkit/Clock.h"

#include <QObject>
#include <QTimer>

#include <limits>
#include <unordered_map>

namespace rewrix {
namespace {

class SystemClock final : public Clock {
protected:
    void TimerChanged(Timer& timer) override {
        // The QTimer is made on the first change and kept until TimerDestroyed, whose erase also
        // ends the connection that captures the timer by reference.
        auto& q = timers_[&timer];
        if (!q) {
            q = std::make_unique<QTimer>();
            q->setTimerType(Qt::PreciseTimer);
            QObject::connect(q.get(), &QTimer::timeout, [&timer] { timer.Fire(); });
        }
        if (timer.Enabled() && timer.Interval() > 0) {
            q->start(timer.Interval());
        } else {
            q->stop();
        }
    }
    void TimerDestroyed(Timer& timer) override { timers_.erase(&timer); }

private:
    std::unordered_map<Timer*, std::unique_ptr<QTimer>> timers_;
};

} // namespace

Clock& Clock::System() {
    static SystemClock clock;
    return clock;
}

Timer::Timer(Clock& clock, std::function<void()> onTick)
    : clock_(clock), onTick_(std::move(onTick)) {}

Timer::~Timer() {
    clock_.TimerDestroyed(*this);
}

void Timer::SetInterval(int ms) {
    // Negative intervals clamp to 0, which never ticks.
    interval_ = ms < 0 ? 0 : ms;
    clock_.TimerChanged(*this);
}

void Timer::SetEnabled(bool on) {
    enabled_ = on;
    clock_.TimerChanged(*this);
}

void Timer::Fire() {
    if (onTick_) {
        onTick_();
    }
}

ManualClock::~ManualClock() = default;

void ManualClock::TimerChanged(Timer& timer) {
    if (timer.Enabled() && timer.Interval() > 0) {
        // Each change restarts the interval and takes a fresh order, so re-enabling starts over
        // and ranks after earlier starts.
        pending_[&timer] = {now_ + timer.Interval(), order_++};
    } else {
        pending_.erase(&timer);
    }
}

void ManualClock::TimerDestroyed(Timer& timer) {
    pending_.erase(&timer);
}

std::int64_t ManualClock::NextDue() const {
    std::int64_t due = -1;
    for (const auto& [t, p] : pending_) {
        if (due < 0 || p.due < due) {
            due = p.due;
        }
    }
    return due;
}

bool ManualClock::FireNext() {
    Timer* next = nullptr;
    Pending best{std::numeric_limits<std::int64_t>::max(),
                 std::numeric_limits<std::uint64_t>::max()};
    // Earliest due wins; ties go to the lower order, so two 10 ms timers started at 0 fire in
    // start order.
    for (const auto& [t, p] : pending_) {
        if (p.due < best.due || (p.due == best.due && p.order < best.order)) {
            best = p;
            next = t;
        }
    }
    if (!next) {
        return false;
    }
    now_ = std::max(now_, best.due);
    // The next interval starts as the tick fires; the handler may stop or restart the timer.
    pending_[next] = {now_ + next->Interval(), order_++};
    next->Fire();
    return true;
}

// Advance(25) on a 10 ms timer fires at 10 and 20, then leaves Now() at 25.
void ManualClock::Advance(std::int64_t ms) {
    const std::int64_t until = now_ + ms;
    for (;;) {
        const std::int64_t due = NextDue();
        if (due < 0 || due > until) {
            break;
        }
        FireNext();
    }
    now_ = until;
}

} // namespace rewrix
