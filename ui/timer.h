#pragma once
// A window's timer: enabled or not, an interval, and a tick handler. Enabling
// it (again) starts the interval anew.

#include <functional>
#include <string>

#include <QTimer>

namespace skw::ui {

class Timer {
public:
    explicit Timer(std::string name, int intervalMs = 0);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);
    int Interval() const { return interval_; }
    void setInterval(int ms);
    // Milliseconds until the next tick while enabled, -1 when disabled.
    int remainingMs() const;
    // Delivers the tick now, as if the interval had passed.
    void fire();
    std::function<void()> onTimer;
    const std::string& name() const { return name_; }

private:
    std::string name_;
    QTimer timer_;
    bool enabled_ = false;
    int interval_;
};

}  // namespace skw::ui
