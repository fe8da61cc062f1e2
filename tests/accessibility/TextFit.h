/*
 * Finds clipped text in a laid-out window by comparing the pixels a text needs with the room its
 * control leaves for it. clippedTexts walks the window's descendants once and picks a branch by
 * widget type; the branches work out the room and pass it to local helpers, which add a line to
 * one shared list when the need is larger. Where a control draws "&" as a shortcut mark, shownText
 * takes the mark out before measuring. The widgets are only read, so their geometry has to be
 * settled before the call.
 */
#pragma once

#include <QAction>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace testing {

// A text as a control shows it: "&x" is x underlined as the control's shortcut, "&&" one "&".
inline QString shownText(const QString &text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The character after an "&" is copied without being examined, which is why "&&" gives one
        // "&" and does not start a second mark: "R&&D &x" becomes "R&D x". A single "&" at the
        // very end marks nothing and stays.
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// Whether what the window shows fits where it is shown, measured as the controls lay out their text
// at the display's scale (the font's metrics change with the scale: hinting, rounding): every
// control inside its parent, every one-line text within its control, every wrapped text within its
// height, the menu entries on one row of the bar. Returns what does not fit, empty when all does.
//
// The answer options of Sorvel187 wrap their own text; their test measures them for every item.
inline QStringList clippedTexts(QWidget *window, const QStringList &statusMessages = {})
{
    QStringList clipped;
    const auto report = [&](const QWidget *control, const QString &what) {
        // One arg() call fills all three places in a single pass, so a "%1" inside a reported text
        // is not taken for a place to fill.
        clipped << QStringLiteral("%1/%2: %3").arg(window->objectName(), control->objectName(), what);
    };
    const auto tooWide = [&](const QWidget *control, const QString &text, qreal room) {
        // Uses the control's own font, so a part drawn in another font, such as a table's header,
        // must be measured separately. A text needing exactly the room passes.
        const qreal needed = QFontMetricsF(control->font()).horizontalAdvance(text);
        if (needed > room)
            report(control, QStringLiteral("\"%1\" needs %2 of %3 pixels").arg(text).arg(needed).arg(room));
    };
    const auto tooHigh = [&](const QWidget *control, qreal needed, qreal room) {
        if (needed > room)
            report(control, QStringLiteral("needs %1 of %2 pixels in height").arg(needed).arg(room));
    };

    for (QWidget *control : window->findChildren<QWidget *>()) {
        // isVisibleTo asks whether the control would show if the window did, so the window itself
        // may still be hidden. Names starting with "qt_" belong to Qt's internal helper widgets.
        if (!control->isVisibleTo(window) || control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // Both rectangles are in the parent's coordinates. A control outside its parent is
        // reported and still has its text measured below.
        if (const QWidget *parent = control->parentWidget(); parent && !parent->rect().contains(control->geometry()))
            report(control, QStringLiteral("lies outside its parent"));
        const QFontMetricsF metrics(control->font());

        if (auto *label = qobject_cast<QLabel *>(control)) {
            if (label->text().isEmpty())
                continue;
            // QLabel keeps its margin apart from the contents rectangle, so it comes off on all
            // four sides: contents 100 wide with a margin of 4 leave 92.
            const QRect room = label->contentsRect().marginsRemoved(QMargins(label->margin(), label->margin(),
                                                                             label->margin(), label->margin()));
            // With a buddy the label shows its "&" as the buddy's shortcut; without one, as it is.
            const QString text = label->buddy() ? shownText(label->text()) : label->text();
            if (label->wordWrap()) {
                // The width is fixed and the height practically unlimited, so the rectangle
                // returned tells how high all the wrapped lines are together.
                const QRectF needed = metrics.boundingRect(QRectF(0, 0, room.width(), std::numeric_limits<int>::max()),
                                                           Qt::TextWordWrap | label->alignment(), text);
                tooHigh(label, needed.height(), room.height());
            } else {
                tooWide(label, text, room.width());
                tooHigh(label, metrics.height(), room.height());
            }
        } else if (auto *button = qobject_cast<QPushButton *>(control)) {
            // The widget's own initStyleOption is protected, so the option is filled by hand with
            // what the style needs to place the contents.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            // Styles may keep extra room for the default-button frame around an auto-default
            // button; without the flag the contents rectangle could come out too large.
            if (button->autoDefault())
                option.features |= QStyleOptionButton::AutoDefaultButton;
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            tooWide(button, shownText(button->text()), room.width());
            tooHigh(button, metrics.height(), room.height());
        } else if (auto *tool = qobject_cast<QToolButton *>(control)) {
            tooWide(tool, tool->text(), tool->width() - 6);
            tooHigh(tool, metrics.height(), tool->height());
        } else if (auto *radio = qobject_cast<QRadioButton *>(control)) {
            // The class is matched by its qualified name as text, so no header of it is needed
            // here. If the class is renamed, this string must follow, or wrapping options get
            // measured as one line.
            if (radio->inherits("questionnaire_b::OptionButton"))
                continue;
            QStyleOptionButton option;
            option.initFrom(radio);
            option.text = radio->text();
            // The contents rectangle leaves out the round indicator, so only the width beside it
            // counts as room; the height is compared with the whole control.
            const QRect room = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
            tooWide(radio, radio->text(), room.width());
            tooHigh(radio, metrics.height(), radio->height());
        } else if (auto *frame = qobject_cast<QGroupBox *>(control)) {
            if (frame->title().isEmpty())
                continue;
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            option.textAlignment = frame->alignment();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            option.lineWidth = 1;
            // Only the left edge of the label rectangle is used: the title may run from there to
            // the frame's right edge. In a frame 200 wide with the label starting at 9, the room
            // is 191.
            const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                               QStyle::SC_GroupBoxLabel, frame);
            tooWide(frame, frame->title(), frame->width() - label.left());
        } else if (auto *field = qobject_cast<QLineEdit *>(control)) {
            // A line edit scrolls text that is too long, so only its height can clip.
            tooHigh(field, field->minimumSizeHint().height(), field->height());
        } else if (auto *bar = qobject_cast<QMenuBar *>(control)) {
            // -1 means that no entry has been placed yet. Later entries are compared with the one
            // before, so for tops 0, 0, 22, 22 only the third is reported as leaving the row.
            int row = -1;
            for (QAction *entry : bar->actions()) {
                const QRect place = bar->actionGeometry(entry);
                if (!place.isValid() || !bar->rect().contains(place) || (row >= 0 && place.top() != row))
                    report(bar, QStringLiteral("\"%1\" is not on the bar's row").arg(entry->text()));
                row = place.top();
                tooWide(bar, shownText(entry->text()), place.width());
            }
        } else if (auto *status = qobject_cast<QStatusBar *>(control)) {
            // Messages appear in the bar only at times, so the caller passes them in and they are
            // measured without being shown.
            for (const QString &message : statusMessages)
                tooWide(status, message, status->width() - 6);
            tooHigh(status, metrics.height(), status->height());
        } else if (auto *grid = qobject_cast<QTableWidget *>(control)) {
            // Qt's item drawing keeps this margin on both sides of a cell's text: with a metric of
            // 2 it is 3, and a column 100 wide leaves 94.
            const qreal margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
            for (int row = 0; row < grid->rowCount(); ++row) {
                tooHigh(grid, metrics.height(), grid->rowHeight(row));
                for (int column = 0; column < grid->columnCount(); ++column) {
                    // A cell that was never given an item returns null and has no text to measure.
                    if (const QTableWidgetItem *cell = grid->item(row, column))
                        tooWide(grid, cell->text(), grid->columnWidth(column) - 2 * margin);
                }
            }
        } else if (auto *view = qobject_cast<QTableView *>(control)) {
            // A table of a model: every header on one line beside its sort mark, and every cell of
            // the first hundred rows on one line in its column.
            const QAbstractItemModel *model = view->model();
            const QHeaderView *header = view->horizontalHeader();
            const QFontMetricsF headerMetrics(header->font());
            const int headerMargin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            // The room for the sort mark comes off all measured columns, not just the one sorted
            // now, since the mark can move to another.
            const int mark = header->isSortIndicatorShown()
                                 ? header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + headerMargin
                                 : 0;
            const qreal margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
            // A view without a model gives null, which ends this loop and the row loop below
            // before their first step.
            for (int column = 0; model && column < model->columnCount(); ++column) {
                if (header->isSectionHidden(column))
                    continue;
                const QString title = model->headerData(column, Qt::Horizontal).toString();
                const qreal needed = headerMetrics.horizontalAdvance(title);
                // With a section of 120, a margin of 4 and a mark of 16, mark holds 20 and the
                // room is 120 - 8 - 20 = 92.
                const qreal room = header->sectionSize(column) - 2 * headerMargin - mark;
                if (needed > room)
                    report(view, QStringLiteral("header \"%1\" needs %2 of %3 pixels").arg(title).arg(needed).arg(room));
                for (int row = 0; row < std::min(model->rowCount(), 100); ++row)
                    tooWide(view, model->index(row, column).data().toString(), view->columnWidth(column) - 2 * margin);
            }
            // Row heights do not depend on the column, so they are checked in a loop of their own
            // and a low row is reported once.
            for (int row = 0; model && row < std::min(model->rowCount(), 100); ++row)
                tooHigh(view, metrics.height(), view->rowHeight(row));
        }
    }
    return clipped;
}

} // namespace testing
