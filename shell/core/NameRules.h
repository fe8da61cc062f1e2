#pragma once

#include <QChar>
#include <QString>

namespace shell {

// The respondent's name takes Cyrillic letters and spaces only. The rules are stated on
// Windows-1251 codes, the code page of every saved file, so a name that passes can always be stored.

// The character filter of the name field: true for 8 (Backspace), 13 (Enter), 32 (space) and
// 192..255 (А..Я, а..я); false for every other code, Ё (168) and ё (184) included.
bool acceptsNameChar(int code);

// The filter applied to a character as Qt delivers it: its Windows-1251 code judged by
// acceptsNameChar; a character without a byte in that code page is refused.
bool acceptsNameChar(QChar ch);

// Text that reaches the field other than by typing (paste, drag and drop): every character a space
// or a letter А..я. Backspace and Enter are keys, not text, so they do not pass here.
bool acceptsNameText(const QString &text);

// The Russian layout, met inside the program: a character that the keyboard delivers as a Latin
// letter, or as one of the punctuation keys on which the ЙЦУКЕН layout puts letters ([ ] ; ' , . `
// and their shifted forms), becomes the Cyrillic letter of that key (q→й, Q→Й, [→х, '→э, `→ё).
// Every other character, Cyrillic included, comes back unchanged.
QChar russianLayoutChar(QChar typed);

} // namespace shell
