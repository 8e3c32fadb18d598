// The list box's selection as the windows rely on it.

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

}  // namespace
}  // namespace skw
