#pragma once

namespace skw::ui {

// Opens the desktop's session bus on a worker thread. Qt's accessibility
// opens it on the main thread the first time a window's text or visibility
// changes, and waits; where no bus runs, the attempt starts a program and
// waits for it to fail. Begun as soon as the application object exists, the
// wait is over by the time the first window needs it. The worker is joined
// when the application ends.
void openSessionBusAhead();

}  // namespace skw::ui
