// A second yardstick for the desktop program's start: a bare Qt 6 main
// window that shows the text the program's window shows at start, in the
// same fonts, and nothing else. The bare window draws no text at all; the
// difference between the two is what drawing Chinese costs any program here.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QFont unhinted = QApplication::font();
    unhinted.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(unhinted);

    QMainWindow window;
    QFont font(QStringLiteral("DejaVu Sans"), 8);
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei")});
    window.setFont(font);
    window.menuBar()->setNativeMenuBar(false);
    for (const char* title :
         {"    文件操作", "    添加设备", "    实验内容", "    命令提示", "    显示IP地址",
          "    帮助信息", "  作业内容  ", "  作业提交", "    检查工具"})
        window.menuBar()->addMenu(QString::fromUtf8(title));

    auto* canvas = new QWidget;
    window.setCentralWidget(canvas);
    QFont titleFont(QStringLiteral("AR PL UKai CN"), 55);
    titleFont.setFamilies({QStringLiteral("AR PL UKai CN"), QStringLiteral("WenQuanYi Micro Hei")});
    titleFont.setBold(true);
    auto* title = new QLabel(QStringLiteral("QOV-Pathwick"), canvas);
    title->setFont(titleFont);
    title->move(160, 88);
    title->adjustSize();

    window.statusBar()->addPermanentWidget(
        new QLabel(QString::fromUtf8(" QOV-Pathwick 2.0   课堂网络实验模拟软件")), 1);
    window.resize(800, 600);
    window.show();
    return app.exec();
}
