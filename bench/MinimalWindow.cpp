// The toolkit's floor for the start-up and memory figures: a plain Qt Widgets window of the
// respondent window's size, shown until it is closed. Built twice: MinimalWindow is an empty
// window; MinimalTextWindow shows one line of Cyrillic text in Arial, as every window of the
// programs does, so that the font database and the glyphs, which any window with text pays for,
// show apart from the programs' own costs.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window;
    window.setWindowTitle(QStringLiteral("MinimalWindow"));
#ifdef MINIMAL_WINDOW_TEXT
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    window.setFont(font);
    window.setText(QStringLiteral("Фамилия Имя Отчество"));
#endif
    window.resize(448, 358);
    window.show();
    return app.exec();
}
