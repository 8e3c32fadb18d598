/*
 * Runs each keyed job once on its own thread, and joins the threads as the application object goes
 * away.
 */
#include "ui/app_workers.h"

#include <QCoreApplication>

#include <set>
#include <thread>
#include <vector>

namespace skw::ui {

namespace {

struct Workers {
    std::vector<std::thread> running;
    std::set<const void*> started;  // the keys, for this application object
};

Workers& workers() {
    static Workers w;
    return w;
}

void joinWorkers() {
    for (std::thread& t : workers().running) t.join();
    workers() = {};
}

}  // namespace

void startAppWorkerOnce(const void* key, std::function<void()> work) {
    Workers& w = workers();
    if (!QCoreApplication::instance() || !w.started.insert(key).second) return;
    // Registered with the first thread only; joinWorkers empties the record, so a later
    // application object registers it afresh.
    if (w.running.empty()) qAddPostRoutine(joinWorkers);
    w.running.emplace_back(std::move(work));
}

}  // namespace skw::ui
