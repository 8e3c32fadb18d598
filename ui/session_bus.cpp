#include "ui/session_bus.h"

#include <QCoreApplication>
#include <QDBusConnection>

#include <thread>

namespace skw::ui {

namespace {

std::thread* opener = nullptr;

void joinOpener() {
    opener->join();
    delete opener;
    opener = nullptr;
}

}  // namespace

void openSessionBusAhead() {
    // Qt keeps the first answer, a bus or none, for every later caller.
    if (opener || !QCoreApplication::instance()) return;
    opener = new std::thread([] { QDBusConnection::sessionBus(); });
    qAddPostRoutine(joinOpener);
}

}  // namespace skw::ui
