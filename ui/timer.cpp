#include "ui/timer.h"

namespace skw::ui {

Timer::Timer(std::string name, int intervalMs) : name_(std::move(name)), interval_(intervalMs) {
    // A coarse timer may fire up to 5% early or late; a notice is meant to
    // stay exactly its interval.
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { fire(); });
}

void Timer::setEnabled(bool on) {
    enabled_ = on;
    timer_.stop();
    if (on && interval_ > 0) timer_.start(interval_);
}

void Timer::setInterval(int ms) {
    interval_ = ms;
    if (enabled_) setEnabled(true);
}

int Timer::remainingMs() const { return enabled_ ? timer_.remainingTime() : -1; }

void Timer::fire() {
    if (!enabled_) return;
    if (interval_ > 0) timer_.start(interval_);
    if (onTimer) onTimer();
}

}  // namespace skw::ui
