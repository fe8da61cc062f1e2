#pragma once

#include <QChar>
#include <QObject>

#include <functional>

class QKeyEvent;
class QLineEdit;
class QStatusBar;

namespace shell {

// The rules of the respondent's name field (edtFIO), shared by both programs' respondent windows:
//
//  - Russian layout: a typed letter key becomes the Cyrillic letter ЙЦУКЕН puts on it, by the
//    physical key on X11 and Wayland and by the delivered character elsewhere (NameRules.h);
//    Shift and Caps Lock give capitals as that layout does, on every letter key. The desktop's
//    own layout is not touched.
//  - Length: at most MaxNameLength characters (NameRules.h), so that the name still makes a
//    valid file name. A key or a paste that would pass the cap is refused whole, with a beep and
//    "Не больше 125 знаков"; the field keeps what it had.
//  - Filter (the edtFIOKeyPress rule): every typed character is judged by acceptsNameChar. An
//    accepted one goes into the field as usual (Backspace deletes, Enter leaves the text) and the
//    status line is emptied; a refused one is thrown away with a beep and "Только русские буквы".
//    Tab, Delete, the arrows and editing shortcuts (Ctrl+C, Ctrl+V, Ctrl+Z …) are not typed
//    characters and pass unjudged.
//  - Text that arrives otherwise (paste by any means, drag and drop, an input method) is held to
//    the same rules by a validator on the field: text that holds a refused character, or would
//    pass the cap, is refused whole, with the beep and the rule it breaks, and the field keeps
//    what it had.
//  - Enter (Return or the keypad's Enter) emits enterPressed(), for the window's edtFIOKeyDown;
//    the field's own textChanged signal serves the window's edtFIOChange.
//
// A window wires it in its constructor:
//     auto *rules = new shell::NameField(edtFIO, StatusBar1);
//     connect(rules, &shell::NameField::enterPressed, this, &TfrmFIO::edtFIOKeyDown);
//     connect(edtFIO, &QLineEdit::textChanged, this, &TfrmFIO::edtFIOChange);
// The object is a child of the field and lives as long as it.
class NameField final : public QObject
{
    Q_OBJECT
public:
    inline static const QString warning = QStringLiteral("Только русские буквы");
    // The rule of the length cap, MaxNameLength.
    inline static const QString lengthWarning = QStringLiteral("Не больше 125 знаков");

    // `beep` sounds for a refused character; QApplication::beep() unless a test counts them.
    NameField(QLineEdit *edtFIO, QStatusBar *statusBar, std::function<void()> beep = {});

signals:
    void enterPressed();
    // A typed character was judged: the character after the layout mapping, and whether the field
    // took it. For a window that does more on a keystroke than these rules do.
    void characterJudged(QChar typed, bool accepted);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool judgeKey(QKeyEvent *event);
    void refuse(const QString &rule);

    QLineEdit *m_edit;
    QStatusBar *m_statusBar;
    std::function<void()> m_beep;
};

} // namespace shell
