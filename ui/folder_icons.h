#pragma once
// The small folder pictures of the folder lists: shut for the folders on the
// way down and below, open for the folder the list stands in.

#include <QIcon>
#include <QSize>

namespace skw::ui {

// The size the folder lists show them at, in pixels.
inline constexpr QSize kFolderIconSize{14, 12};

const QIcon& folderIcon(bool open);

}  // namespace skw::ui
