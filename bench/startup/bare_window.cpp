// The yardstick for the desktop program's start: a bare Qt 6 main window,
// built the same way, that does nothing but show itself.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(800, 600);
    window.show();
    return app.exec();
}
