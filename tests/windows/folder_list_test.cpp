// The folder list on its own: the way down from the root to the current
// folder, the open mark, the levels as they are drawn, and the moves that a
// double click and Enter make (a single click makes none).

#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>

#include "tests/windows/fakes.h"
#include "ui/file_lists.h"
#include "ui/folder_icons.h"
#include "ui/twips.h"

namespace skw {
namespace {

// Makes a small folder tree on disk, opens it in a `DirList` on a shown form, and checks the rows
// against paths worked out separately by `wayDownTo`. Tests find rows by path, then send mouse and
// key events to the list's Qt widget and read back `Path`, the rows and `changes`. `Change` is
// hooked up after the first `setPath`, so each test starts with `root` open and a count of zero.
// The list sits on `form`, so it is made after the base set-up and released before the base
// tear-down.
class FolderList : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // The temporary path may run through a symbolic link. Rows and `Path()` are compared with
        // this as plain strings, so it has to be the resolved spelling.
        root = QDir(dir.path()).canonicalPath().toStdString();
        // `.hidden` is there to be left out: the expected rows name only `Alpha` and `beta`.
        // `beta/inner` gives a further level to move into and to draw.
        for (const char* sub : {"beta", "Alpha", ".hidden", "beta/inner"})
            ASSERT_TRUE(QDir(dir.path()).mkpath(QString::fromUtf8(sub)));
        list = std::make_unique<ui::DirList>(form, "dir_Directory", -1, nullptr, ui::Place{0, 0, 3000, 3000});
        list->setColors(ui::kPaleGold, ui::kBlack);
        ASSERT_TRUE(list->setPath(root));
        list->Change = [this] { ++changes; };
        form.setSizeTwips(3000, 3000);
        form.show();
    }
    void TearDown() override {
        list.reset();
        WindowTest::TearDown();
    }

    // The folders from the root down to `path`, the root first.
    static std::vector<std::string> wayDownTo(const std::string& path) {
        std::vector<std::string> out{"/"};
        // For "/tmp/x" this gives "/", "/tmp" and "/tmp/x". Skipping empty parts drops the piece
        // before the leading slash, so "/" alone gives just the root.
        for (const QString& part : QString::fromStdString(path).split(u'/', Qt::SkipEmptyParts))
            out.push_back(ui::joinPath(out.back(), part.toStdString()));
        return out;
    }
    int rowOfPath(const std::string& path) const {
        for (int i = 0; i < list->ListCount(); ++i)
            if (list->rowPath(i) == path) return i;
        ADD_FAILURE() << path << " is not listed";
        return -1;
    }

    void mouse(QEvent::Type type, int row, Qt::MouseButtons buttons) {
        QListWidget* l = list->qlist();
        // The row is scrolled into view before its rectangle is read, since the rectangle is in
        // viewport coordinates and changes with scrolling.
        l->scrollToItem(l->item(row));
        const QPointF at = l->visualItemRect(l->item(row)).center();
        QMouseEvent e(type, at, l->viewport()->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(l->viewport(), &e);
    }
    void clickRow(int row) {
        mouse(QEvent::MouseButtonPress, row, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, row, Qt::NoButton);
    }
    void doubleClickRow(int row) {
        // Qt reports a double click as press, release, double click, release: the double-click
        // event stands in place of the second press.
        clickRow(row);
        mouse(QEvent::MouseButtonDblClick, row, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, row, Qt::NoButton);
    }

    QTemporaryDir dir;
    std::string root;
    ui::Form form{"frm_ListHost"};
    std::unique_ptr<ui::DirList> list;
    int changes = 0;
};

TEST_F(FolderList, RowsRunFromTheRootDownToTheOpenFolderThenItsSubfolders) {
    const std::vector<std::string> way = wayDownTo(root);
    const std::vector<std::string> below = {root + "/Alpha", root + "/beta"};
    // Fatal, because the loop takes its expected path from `below` by row number and a surplus row
    // would read past the end.
    ASSERT_EQ(list->ListCount(), int(way.size() + below.size()));
    for (int i = 0; i < list->ListCount(); ++i) {
        SCOPED_TRACE(i);
        const bool onTheWay = i < int(way.size());
        const std::string path = onTheWay ? way[std::size_t(i)] : below[std::size_t(i) - way.size()];
        EXPECT_EQ(list->rowPath(i), path);
        EXPECT_EQ(list->List(i), path == "/" ? "/" : QDir(QString::fromStdString(path)).dirName().toStdString());
        // With "/tmp/x" open, the levels run 0, 1, 2 for the way down and then 3 for both
        // subfolders.
        EXPECT_EQ(list->rowLevel(i), onTheWay ? i : int(way.size())) << "the subfolders one step in";
        QListWidgetItem* item = list->qlist()->item(i);
        EXPECT_EQ(item->text().toStdString(), list->List(i)) << "a real row with its text, for screen readers";
        const bool current = i == int(way.size()) - 1;
        // Cache keys tell whether two icons share the same data, not whether they look alike, so
        // `folderIcon` must hand out the same icon each time for this to hold.
        EXPECT_EQ(item->icon().cacheKey(), ui::folderIcon(current).cacheKey()) << "only the current folder shows open";
        EXPECT_EQ(item->data(Qt::AccessibleDescriptionRole).toString().isEmpty(), !current);
        EXPECT_NE(list->List(i), "..");
    }
    EXPECT_EQ(list->currentRow(), int(way.size()) - 1);
    EXPECT_EQ(list->ListIndex(), list->currentRow());
    EXPECT_EQ(list->rowPath(list->ListCount()), "");
    EXPECT_EQ(list->rowLevel(-1), -1);
}

TEST_F(FolderList, AtTheRootTheRootIsTheOpenRow) {
    ASSERT_TRUE(list->setPath("/"));
    EXPECT_EQ(list->List(0), "/");
    EXPECT_EQ(list->rowPath(0), "/");
    EXPECT_EQ(list->currentRow(), 0);
    for (int i = 1; i < list->ListCount(); ++i) {
        EXPECT_EQ(list->rowLevel(i), 1);
        EXPECT_EQ(list->rowPath(i), "/" + list->List(i));
    }
    // `Change` was already hooked up, so the move from `root` to "/" counts as one.
    EXPECT_EQ(changes, 1);
}

TEST_F(FolderList, ADoubleClickOnAnyRowMovesThereAndASingleClickDoesNot) {
    clickRow(rowOfPath(root + "/beta"));
    EXPECT_EQ(list->Path(), root);
    EXPECT_EQ(changes, 0);

    doubleClickRow(rowOfPath(root + "/beta"));
    EXPECT_EQ(list->Path(), root + "/beta");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list->rowPath(list->currentRow()), root + "/beta");
    EXPECT_EQ(list->List(list->currentRow() + 1), "inner");

    doubleClickRow(list->currentRow());  // where it stands already
    EXPECT_EQ(list->Path(), root + "/beta");
    EXPECT_EQ(changes, 1);

    const std::string above = wayDownTo(root)[1];  // the folder just below the root
    doubleClickRow(rowOfPath(above));
    EXPECT_EQ(list->Path(), above);
    EXPECT_EQ(changes, 2);

    // Selecting the row does not move the list. The count goes from 2 to 3 over both steps, and
    // that one change belongs to Enter.
    list->setListIndex(0);
    testing::key(list->qlist(), Qt::Key_Return);
    EXPECT_EQ(list->Path(), "/");
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(fakes->messages->shown.empty());
}

TEST_F(FolderList, EachLevelIsDrawnFurtherIn) {
    ASSERT_TRUE(list->setPath(root + "/beta"));
    list->setListIndex(-1);  // the selection's fill would hide where the ink begins
    QListWidget* l = list->qlist();
    const QImage shot = l->viewport()->grab().toImage();
    // Scans columns from the left and returns the first x where the row has a pixel that is not
    // black, or -1 for a row with no ink.
    auto inkStarts = [&](int row) {
        const QRect r = l->visualItemRect(l->item(row));
        for (int x = 0; x < shot.width(); ++x)
            for (int y = r.top(); y <= r.bottom() && y < shot.height(); ++y)
                if (QColor(shot.pixel(x, y)) != Qt::black) return x;
        return -1;
    };
    const int first = inkStarts(0), open = inkStarts(list->currentRow()), inner = inkStarts(list->currentRow() + 1);
    // Without this, a blank first row would give -1 and pass the comparison below.
    ASSERT_GE(first, 0);
    EXPECT_LT(first, open);
    EXPECT_LT(open, inner);
    // In a viewport 210 pixels wide with the root's ink at 4, `inner` may start at 74 at the
    // latest.
    EXPECT_LE(inner, l->viewport()->width() / 3 + first) << "deep folders leave room for the names";
}

}  // namespace
}  // namespace skw
