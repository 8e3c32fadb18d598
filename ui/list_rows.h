#pragma once
// Rows of a Qt list as the layer's lists expose them: by index, -1 for none.

#include <string>

class QListWidget;

namespace skw::ui {

int selectedRow(const QListWidget* list);                 // -1 when nothing is selected
std::string rowText(const QListWidget* list, int index);  // empty outside the list
void selectRow(QListWidget* list, int index);             // selects and scrolls into view; -1 clears

}  // namespace skw::ui
