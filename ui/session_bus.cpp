#include "ui/session_bus.h"

#include <QDBusConnection>

#include "ui/app_workers.h"

namespace skw::ui {

void openSessionBusAhead() {
    // Qt keeps the first answer, a bus or none, for every later caller.
    static const char key = 0;
    startAppWorkerOnce(&key, [] { QDBusConnection::sessionBus(); });
}

}  // namespace skw::ui
