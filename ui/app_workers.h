#pragma once

#include <functional>

namespace skw::ui {

// Runs `work` on a thread of its own; the application waits for it as it
// ends. Needs the application object.
void startAppWorker(std::function<void()> work);

}  // namespace skw::ui
