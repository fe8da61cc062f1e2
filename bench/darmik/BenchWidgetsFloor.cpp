// The toolkit's floor: one plain Qt Widgets window of the respondent window's size, ended as soon
// as it has painted. With the argument "text" it shows one line of Cyrillic text in Arial, which
// adds what any window with text pays for: the font database and the glyphs.
#include "FirstPaintExit.h"

#include <QApplication>
#include <QLabel>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window;
    if (argc > 1 && std::strcmp(argv[1], "text") == 0) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(13);
        window.setFont(font);
        window.setText(QStringLiteral("Фамилия Имя Отчество"));
    }
    window.resize(448, 358);
    window.installEventFilter(new FirstPaintExit(&window));
    window.show();
    return app.exec();
}
