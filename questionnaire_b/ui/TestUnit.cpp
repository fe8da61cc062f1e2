#include "TestUnit.h"

#include "Dialogs.h"
#include "FactorReport.h"
#include "FactorSession.h"
#include "OptionButton.h"
#include "Results.h"
#include "WindowLook.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>

namespace questionnaire_b {

namespace {

constexpr QSize ClientSize(493, 304);
// The results view makes the window this high, frame included.
constexpr int ResultsOuterHeight = 400;
constexpr int GridColumnWidth = 118;
constexpr int GridRowHeight = 14;

const QString NextCaption = QStringLiteral("Следующий вопрос");
const QString ResultCaption = QStringLiteral("Результат теста");

QFrame *horizontalLine(QWidget *parent, const QString &name, int x, int y, int width)
{
    auto *line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(x, y, width, 2);
    return line;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &text, const QRect &place)
{
    auto *result = new QPushButton(text, parent);
    result->setObjectName(name);
    result->setGeometry(place);
    return result;
}

OptionButton *option(QWidget *parent, const QString &name, int y)
{
    auto *result = new OptionButton(parent);
    result->setObjectName(name);
    result->setGeometry(8, y, 473, 33);
    result->setFont(shell::arialFont(13));
    return result;
}

// A button shows '&' as the mark of a shortcut letter; option texts are shown as written.
QString literalButtonText(QString text)
{
    return text.replace(u'&', QStringLiteral("&&"));
}

} // namespace

TfrmTest::TfrmTest(FactorSession &session, FactorTable &table, const RespondentInfo &respondent,
                   QDialog *profile, shell::Dialogs &dialogs)
    : m_session(session), m_table(table), m_respondent(respondent), m_profile(profile),
      m_dialogs(dialogs), m_today([] { return QDate::currentDate(); })
{
    setObjectName(QStringLiteral("frmTest"));
    makeFlowWindow(this, QStringLiteral("Тест Сорвел 187"), ClientSize);
    setFont(shell::arialFont(11));

    lblNumber = new QLabel(this);
    lblNumber->setObjectName(QStringLiteral("lblNumber"));
    lblNumber->setFont(shell::arialFont(13, true));
    lblNumber->setTextFormat(Qt::PlainText);
    lblNumber->move(8, 8);

    lblQuestion = new QLabel(this);
    lblQuestion->setObjectName(QStringLiteral("lblQuestion"));
    lblQuestion->setGeometry(39, 8, 442, 65);
    lblQuestion->setFont(shell::arialFont(13, true));
    lblQuestion->setTextFormat(Qt::PlainText);
    lblQuestion->setWordWrap(true);
    lblQuestion->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Bevel1 = horizontalLine(this, QStringLiteral("Bevel1"), 8, 96, 473);
    ARadioButton = option(this, QStringLiteral("ARadioButton"), 128);
    BRadioButton = option(this, QStringLiteral("BRadioButton"), 167);
    CRadioButton = option(this, QStringLiteral("CRadioButton"), 206);
    m_options = new QButtonGroup(this);
    m_options->addButton(ARadioButton);
    m_options->addButton(BRadioButton);
    m_options->addButton(CRadioButton);

    Bevel2 = horizontalLine(this, QStringLiteral("Bevel2"), 8, 255, 473);
    NextButton = button(this, QStringLiteral("NextButton"), NextCaption, QRect(8, 270, 145, 25));
    NextButton->setEnabled(false);

    StringGrid1 = new QTableWidget(this); // its rows and columns come with its look, in FormCreate
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(368, 255, 477, 316);

    SaveButton = button(this, QStringLiteral("SaveButton"), QStringLiteral("Сохранить результаты"),
                        QRect(180, 270, 145, 25));
    ExitButton = button(this, QStringLiteral("ExitButton"), QStringLiteral("Выход"), QRect(410, 270, 75, 25));
    // Created last, so that it lies above the Next button and takes its place once shown.
    btnDiagramma = button(this, QStringLiteral("btnDiagramma"), QStringLiteral("Создать диаграмму"),
                          QRect(8, 270, 145, 25));
    SaveButton->hide();
    ExitButton->hide();
    btnDiagramma->hide();

    for (QWidget *control : {static_cast<QWidget *>(Bevel2), static_cast<QWidget *>(NextButton),
                             static_cast<QWidget *>(SaveButton), static_cast<QWidget *>(ExitButton),
                             static_cast<QWidget *>(btnDiagramma)})
        m_bottomAnchored.emplace_back(control, ClientSize.height() - control->y());

    setTabOrder(ARadioButton, BRadioButton);
    setTabOrder(BRadioButton, CRadioButton);
    setTabOrder(CRadioButton, NextButton);
    setTabOrder(NextButton, StringGrid1);
    setTabOrder(StringGrid1, SaveButton);
    setTabOrder(SaveButton, ExitButton);
    setTabOrder(ExitButton, btnDiagramma);

    connect(m_options, &QButtonGroup::buttonClicked, this, &TfrmTest::ARadioButtonClick);
    connect(NextButton, &QPushButton::clicked, this, &TfrmTest::NextButtonClick);
    connect(btnDiagramma, &QPushButton::clicked, this, &TfrmTest::btnDiagrammaClick);
    connect(SaveButton, &QPushButton::clicked, this, &TfrmTest::SaveButtonClick);
    connect(ExitButton, &QPushButton::clicked, this, &TfrmTest::ExitButtonClick);

    FormCreate();
}

void TfrmTest::FormCreate()
{
    // The session, created by the program before this window, has zeroed the scores already; what
    // is left is the grid's look. It is only ever read: disabled, no scroll bars, no selection, so
    // no cell is ever highlighted.
    StringGrid1->setFont(shell::arialFont(11));
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    for (QHeaderView *header : {StringGrid1->horizontalHeader(), StringGrid1->verticalHeader()}) {
        header->setMinimumSectionSize(0);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    StringGrid1->horizontalHeader()->setDefaultSectionSize(GridColumnWidth);
    StringGrid1->verticalHeader()->setDefaultSectionSize(GridRowHeight);
    // Made once the headers are hidden: with a header shown, every new section would measure its
    // number's text for the header, in a font of its own, at start-up and for nothing.
    StringGrid1->setRowCount(ResultsGrid::RowCount);
    StringGrid1->setColumnCount(ResultsGrid::ColumnCount);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    StringGrid1->setFrameShape(QFrame::Box);
    StringGrid1->setFrameShadow(QFrame::Plain);
    StringGrid1->setWordWrap(false);
    StringGrid1->setCurrentCell(-1, -1);
    // Disabled, yet read as easily as an enabled grid.
    QPalette palette = StringGrid1->palette();
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::Base, QPalette::WindowText})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    StringGrid1->setPalette(palette);
    StringGrid1->setEnabled(false);
    StringGrid1->hide();
    // The grid has no caption on screen; it is what the "Результат теста" button brought up.
    StringGrid1->setAccessibleName(ResultCaption);
}

void TfrmTest::showEvent(QShowEvent *event)
{
    // A window coming back from the task bar is shown again by the desktop; that is no new run.
    if (!event->spontaneous()) {
        if (!m_centred) {
            m_centred = true;
            shell::centreOnScreen(this);
        }
        FormShow();
    }
    QWidget::showEvent(event);
}

void TfrmTest::FormShow()
{
    m_reportSaved = false;
    m_session.startRun();
    showItem();
    fillResultsHeader(m_grid);
    showGrid();
}

void TfrmTest::showItem()
{
    const TVopros &item = m_session.currentRecord();
    lblNumber->setText(QString::number(m_session.currentItem()) + u'.');
    lblNumber->adjustSize();
    lblQuestion->setText(item.question);
    ARadioButton->setText(literalButtonText(item.textA));
    BRadioButton->setText(literalButtonText(item.textB));
    CRadioButton->setText(literalButtonText(item.textC));
    ARadioButton->setTag(item.pointsA);
    BRadioButton->setTag(item.pointsB);
    CRadioButton->setTag(item.pointsC);
    // A screen reader that arrives at an option also reads the question it answers.
    const QString question = lblNumber->text() + u' ' + item.question;
    for (QAbstractButton *optionButton : m_options->buttons())
        optionButton->setAccessibleDescription(question);
}

void TfrmTest::clearChoice()
{
    NextButton->setEnabled(false);
    m_options->setExclusive(false);
    for (QAbstractButton *optionButton : m_options->buttons())
        optionButton->setChecked(false);
    m_options->setExclusive(true);
}

void TfrmTest::ARadioButtonClick(QAbstractButton *clicked)
{
    const AnswerOption chosen = clicked == ARadioButton   ? AnswerOption::A
                                : clicked == BRadioButton ? AnswerOption::B
                                                          : AnswerOption::C;
    // The session keeps the points of the clicked option, the same as the button's tag.
    m_session.selectOption(chosen);
    NextButton->setEnabled(true);
    if (m_session.isLastItem())
        NextButton->setText(ResultCaption);
}

void TfrmTest::NextButtonClick()
{
    if (m_session.isLastItem()) {
        runResultStep();
        return;
    }
    if (!m_session.advance())
        return;
    clearChoice();
    showItem();
    // The next key press chooses an option of the new item.
    ARadioButton->setFocus(Qt::OtherFocusReason);
}

void TfrmTest::runResultStep()
{
    showResults(m_table, m_respondent, m_grid);
    showGrid();
    showResultsView();
}

void TfrmTest::showResultsView()
{
    StringGrid1->move(8, 8);
    StringGrid1->show();
    // The desktop's frame is part of the 400 pixels; where there is none, the client is 400 high.
    const QMargins frame = shell::frameMarginsOf(this);
    setFixedSize(width(), ResultsOuterHeight - frame.top() - frame.bottom());
    shell::centreOnScreen(this);
    NextButton->setEnabled(false);
    btnDiagramma->show();
    SaveButton->show();
    ExitButton->show();
    // The options lie beneath the grid from now on: no key may reach them and choose again, which
    // would bring back the Next button beneath the profile button.
    for (QAbstractButton *optionButton : m_options->buttons())
        optionButton->setEnabled(false);
    btnDiagramma->setFocus(Qt::OtherFocusReason);
}

void TfrmTest::showGrid()
{
    const QColor headerColour = StringGrid1->palette().color(QPalette::Button);
    for (int row = 0; row < ResultsGrid::RowCount; ++row) {
        for (int column = 0; column < ResultsGrid::ColumnCount; ++column) {
            QTableWidgetItem *cell = StringGrid1->item(row, column);
            if (!cell) {
                cell = new QTableWidgetItem;
                cell->setFlags(Qt::ItemIsEnabled);
                if (row == 0)
                    cell->setBackground(headerColour);
                StringGrid1->setItem(row, column, cell);
            }
            cell->setText(m_grid.cell(row, column));
        }
    }
    // The header row again as the hidden column headers, so that a screen reader names the column
    // of every cell it reads.
    QStringList columnNames;
    for (int column = 0; column < ResultsGrid::ColumnCount; ++column)
        columnNames << m_grid.cell(0, column);
    StringGrid1->setHorizontalHeaderLabels(columnNames);
    StringGrid1->setCurrentCell(-1, -1);
}

void TfrmTest::resizeEvent(QResizeEvent *event)
{
    for (const auto &[control, distance] : m_bottomAnchored)
        control->move(control->x(), height() - distance);
    QWidget::resizeEvent(event);
}

void TfrmTest::btnDiagrammaClick()
{
    if (m_profile)
        m_profile->exec();
    // The profile window belongs to no window, so the desktop need not give the keyboard back here.
    activateWindow();
}

void TfrmTest::SaveButtonClick()
{
    saveFactorReport();
}

void TfrmTest::saveFactorReport()
{
    const shell::SaveFileOptions options{
        m_lastReportPath.isEmpty() ? QStringLiteral("Sorvel") : m_lastReportPath,
        QStringLiteral("txt"),
        QStringLiteral("Текстовые файлы"),
        QStringLiteral("*.txt"),
    };
    const std::optional<QString> path = m_dialogs.chooseSaveFile(this, options);
    if (!path)
        return;
    m_lastReportPath = *path;

    const QStringList lines = buildFactorReport(m_today(), m_respondent, m_grid);
    m_reportSaved = writeFactorReport(*path, lines).ok;
    if (!m_reportSaved)
        m_dialogs.showMessage(this, ProgramTitle, QStringLiteral("Ошибка сохранения файла"));
}

void TfrmTest::ExitButtonClick()
{
    close();
}

void TfrmTest::closeEvent(QCloseEvent *event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    emit programEndRequested();
}

bool TfrmTest::FormCloseQuery()
{
    if (m_reportSaved)
        return true;
    return m_dialogs.askYesNo(this, QStringLiteral("Внимание!"), QStringLiteral("Закрыть тест?"),
                              shell::DialogIcon::None);
}

} // namespace questionnaire_b
