// The toolkit's floor for the start-up and memory figures: a plain Qt Widgets window of the
// respondent window's size, shown until it is closed. Built twice: MinimalWindow is an empty
// window; MinimalTextWindow holds one line of Cyrillic text in Arial and one button in a layout,
// as every window of the programs holds text and buttons, so that it pays for the font database
// and the text's measuring before it maps, as the programs do, and the figures against it show
// the programs' own costs.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("MinimalWindow"));
#ifdef MINIMAL_WINDOW_TEXT
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    window.setFont(font);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Фамилия Имя Отчество")));
    layout->addWidget(new QPushButton(QStringLiteral("Далее")));
#endif
    window.resize(448, 358);
    window.show();
    return app.exec();
}
