#include "ui/session_bus.h"

#include <QCoreApplication>
#include <QDBusConnection>

#include "ui/app_workers.h"

namespace skw::ui {

void openSessionBusAhead() {
    // Qt keeps the first answer, a bus or none, for every later caller.
    static const QCoreApplication* openedFor = nullptr;
    if (!QCoreApplication::instance() || openedFor == QCoreApplication::instance()) return;
    openedFor = QCoreApplication::instance();
    startAppWorker([] { QDBusConnection::sessionBus(); });
}

}  // namespace skw::ui
