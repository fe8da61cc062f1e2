// An empty Qt window and nothing else: what any Qt program needs to start under Wine.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.resize(400, 300);
    window.show();
    return app.exec();
}
