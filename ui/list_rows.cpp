#include "ui/list_rows.h"

#include <QListWidget>

namespace skw::ui {

int selectedRow(const QListWidget* l) {
    const QList<QListWidgetItem*> items = l->selectedItems();
    return items.isEmpty() ? -1 : l->row(items.front());
}

std::string rowText(const QListWidget* l, int index) {
    const QListWidgetItem* item = index >= 0 ? l->item(index) : nullptr;
    return item ? item->text().toStdString() : std::string();
}

void selectRow(QListWidget* l, int index) {
    if (index < 0 || index >= l->count()) {
        l->clearSelection();
        l->setCurrentItem(nullptr);
        return;
    }
    l->setCurrentRow(index);
    // A list out of sight scrolls to its current row when it comes on screen
    // (the view does that itself). Scrolled now, a list being filled out of
    // sight would lay out all its rows again at every entry.
    if (l->isVisible()) l->scrollToItem(l->item(index));
}

}  // namespace skw::ui
