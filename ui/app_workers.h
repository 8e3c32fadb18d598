#pragma once

#include <functional>

namespace skw::ui {

// Runs `work` on a thread of its own, once for each `key` while an
// application object lives: later calls with the same key do nothing, and
// without an application object nothing is started. The application waits
// for its workers as it ends.
void startAppWorkerOnce(const void* key, std::function<void()> work);

}  // namespace skw::ui
