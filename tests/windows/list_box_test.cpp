// The list box's selection as the windows rely on it.

#include <QListWidget>
#include <QScrollBar>

#include "tests/windows/fakes.h"
#include "ui/controls.h"

namespace skw {
namespace {

class ListBoxSelection : public testing::WindowTest {
protected:
    ui::Form form{"frm_ListHost"};
    ui::ListBox list{form, "lb_Test", -1, nullptr, ui::Place{0, 0, 1500, 1500}};
};

TEST_F(ListBoxSelection, RemovingTheSelectedEntryLeavesNoneSelected) {
    for (const char* item : {"one", "two", "three"}) list.AddItem(item);
    list.setListIndex(2);
    list.RemoveItem(2);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.ListCount(), 2);
}

TEST_F(ListBoxSelection, RemovingAnotherEntryKeepsTheSelectedOne) {
    for (const char* item : {"one", "two", "three"}) list.AddItem(item);
    list.setListIndex(0);
    list.RemoveItem(2);
    EXPECT_EQ(list.ListIndex(), 0);
    EXPECT_EQ(list.List(0), "one");
}

TEST_F(ListBoxSelection, OutsideTheListNothingIsSelectedOrRead) {
    list.AddItem("one");
    list.setListIndex(5);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.List(-1), "");
    EXPECT_EQ(list.List(1), "");
    list.RemoveItem(3);
    EXPECT_EQ(list.ListCount(), 1);
}

// Whether the form was on screen when the row was selected or came later,
// the selected row is in view once the form is on screen: the last
// selection counts, however far the list had scrolled before.
TEST_F(ListBoxSelection, TheSelectedRowIsInViewOnScreen) {
    struct Case {
        bool shownFirst;
        std::vector<int> selections;
    };
    const Case cases[] = {
        {false, {99}}, {false, {99, 40}}, {false, {5, 60, 0}}, {true, {99}}, {true, {99, 40}},
    };
    for (const Case& c : cases) {
        ui::Form host{"frm_ListHost"};
        host.setSizeTwips(3000, 3000);
        ui::ListBox l{host, "lb_Test", -1, nullptr, ui::Place{0, 0, 1500, 1500}};
        for (int i = 0; i < 100; ++i) l.AddItem("row " + std::to_string(i));
        if (c.shownFirst) host.show();
        for (int row : c.selections) l.setListIndex(row);
        host.show();
        QListWidget* q = l.qlist();
        const int row = c.selections.back();
        EXPECT_EQ(l.ListIndex(), row);
        EXPECT_TRUE(q->viewport()->rect().contains(q->visualItemRect(q->item(row))))
            << "row " << row << (c.shownFirst ? ", selected on screen" : ", selected out of sight");
        if (row == 99) EXPECT_EQ(q->verticalScrollBar()->value(), q->verticalScrollBar()->maximum());
    }
}

}  // namespace
}  // namespace skw
