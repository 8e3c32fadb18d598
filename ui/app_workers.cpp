#include "ui/app_workers.h"

#include <QCoreApplication>

#include <thread>
#include <vector>

namespace skw::ui {

namespace {

std::vector<std::thread>& workers() {
    static std::vector<std::thread> running;
    return running;
}

void joinWorkers() {
    for (std::thread& t : workers()) t.join();
    workers().clear();
}

}  // namespace

void startAppWorker(std::function<void()> work) {
    if (workers().empty()) qAddPostRoutine(joinWorkers);
    workers().emplace_back(std::move(work));
}

}  // namespace skw::ui
