// The yardstick of the whole-process benchmarks: a bare frameless Qt window
// of the start window's size, started and shown the way the program shows
// its windows, and nothing else.

#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w(nullptr, Qt::Window | Qt::FramelessWindowHint);
    w.setWindowTitle("Bare Window");
    w.setFixedSize(800, 600);
    if (QScreen* s = QGuiApplication::primaryScreen())
        w.move(s->availableGeometry().center() - QPoint(w.width() / 2, w.height() / 2));
    w.show();
    return app.exec();
}
