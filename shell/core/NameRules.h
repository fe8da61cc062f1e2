#pragma once

#include <QChar>
#include <QString>

#include <optional>

namespace shell {

// The respondent's name takes Cyrillic letters and spaces only. The rules are stated on
// Windows-1251 codes, the code page of every saved file, so a name that passes can always be stored.

// The character filter of the name field: true for 8 (Backspace), 13 (Enter), 32 (space) and
// 192..255 (А..Я, а..я); false for every other code, Ё (168) and ё (184) included.
bool acceptsNameChar(int code);

// The filter applied to a character as Qt delivers it: its Windows-1251 code judged by
// acceptsNameChar; a character without a byte in that code page is refused.
bool acceptsNameChar(QChar ch);

// The longest name the field takes, in characters, spaces included. DarmikEPI proposes the name
// with ".txt" as the result's file name, and a file name holds at most 255 bytes on Linux, in
// UTF-8, where a letter А..я takes two, and 255 UTF-16 units on Windows, one per letter: 125
// characters and ".txt" fit both, whatever mix of letters and spaces they are.
inline constexpr int MaxNameLength = (255 - 4) / 2;

// Text that reaches the field other than by typing (paste, drag and drop): every character a space
// or a letter А..я. Backspace and Enter are keys, not text, so they do not pass here.
bool acceptsNameText(const QString &text);

// Whether the name lets the respondent go on: it holds at least one letter. A name of spaces
// alone says nothing of the respondent and would be proposed as a file name of spaces, so it
// counts as no name, as an empty one does.
bool nameHasLetter(const QString &name);

// The Russian layout, met inside the program: a character that the keyboard delivers as a Latin
// letter, or as one of the punctuation keys on which the ЙЦУКЕН layout puts letters ([ ] ; ' , . `
// and their shifted forms), becomes the Cyrillic letter of that key (q→й, Q→Й, [→х, '→э, `→ё).
// Every other character, Cyrillic included, comes back unchanged.
QChar russianLayoutChar(QChar typed);

// The same request by the physical key, where the platform names it: X keyboard keycodes (the
// evdev scan code + 8, as X11 and Wayland deliver them). The Cyrillic letter that ЙЦУКЕН puts on
// that key, capital or small, or nothing for a key without one (digits, the slash key, space …).
std::optional<QChar> russianLetterOfKey(quint32 keycode, bool capital);

// The Caps Lock bit of the modifier state that X11 and Wayland deliver with a key (the X core
// protocol's Lock modifier, which xkb keeps at the same place).
inline constexpr quint32 capsLockModifierMask = 0x2;

// The character the name field judges for one typed character. When the platform names the key,
// the key decides: a letter key gives its Cyrillic letter whatever the desktop's layout, any other
// key its character unchanged, so that the Russian layout's own punctuation ("." on the slash key)
// is refused as punctuation. Otherwise the character decides (russianLayoutChar).
//
// Capital or small as in the Russian layout, where Caps Lock works on every letter key: Shift or
// Caps Lock gives a capital, both together a small letter. A delivered letter already shows both
// in its case; on the keys that carry a letter only in the Russian layout (Х Ъ Ж Э Б Ю Ё on the
// punctuation keys of a Latin one) the delivered character shows Shift alone, so `capsLock`
// turns the case there.
QChar typedNameChar(QChar delivered, quint32 keycode, bool shift, bool capsLock, bool keycodesKnown);

} // namespace shell
