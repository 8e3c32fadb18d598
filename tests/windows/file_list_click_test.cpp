// A click on a file list row is a click whether or not it changes the selection.

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include "tests/windows/fakes.h"
#include "ui/file_lists.h"

namespace skw {
namespace {

class FileListClicks : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        for (const char* name : {"a.txt", "b.txt"}) {
            QFile f(QDir(dir.path()).filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        list = std::make_unique<ui::FileList>(form, "flb_Files", -1, nullptr, ui::Place{0, 0, 3000, 3000});
        list->setPattern("*.txt");
        ASSERT_TRUE(list->setPath(dir.path().toStdString()));
        list->ListClick = [this] { ++clicks; };
        form.show();
    }
    void TearDown() override {
        list.reset();
        WindowTest::TearDown();
    }

    // A press and release on a row, where the user's mouse would land.
    void clickRow(int row) {
        QListWidget* l = list->qlist();
        QWidget* rows = l->viewport();
        const QPointF at = l->visualItemRect(l->item(row)).center();
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, rows->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(rows, &e);
        }
    }

    QTemporaryDir dir;
    ui::Form form{"frm_ListHost"};
    std::unique_ptr<ui::FileList> list;
    int clicks = 0;
};

TEST_F(FileListClicks, EveryClickCountsOnce) {
    clickRow(0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list->FileName(), "a.txt");
    clickRow(0);  // the row already selected
    EXPECT_EQ(clicks, 2);
    clickRow(1);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(list->FileName(), "b.txt");
}

TEST_F(FileListClicks, TheProgramSelectingARowIsNoClick) {
    list->setListIndex(1);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace skw
