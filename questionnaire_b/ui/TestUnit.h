#pragma once

#include "ResultsGrid.h"

#include <QDate>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QAbstractButton;
class QDialog;
class QFrame;
class QLabel;
class QPushButton;
class QButtonGroup;
class QTableWidget;

namespace shell {
class Dialogs;
}

namespace questionnaire_b {

class FactorSession;
class OptionButton;
struct FactorTable;
struct RespondentInfo;

// The test window (frmTest). Data flows one way: an option click tells the session the choice, the
// Next button advances the session and shows its new item; on the last item it runs the result step
// (second-order values, stens, grid) and turns the window into its results view: the grid over the
// question area, the window 400 pixels high, and the buttons for the profile, the report and leaving.
// Closing the window ends the program, after "Закрыть тест?" unless the report was saved.
class TfrmTest final : public QWidget
{
    Q_OBJECT
public:
    using DateSource = std::function<QDate()>;

    // profile: the profile window, shown modally by "Создать диаграмму".
    TfrmTest(FactorSession &session, FactorTable &table, const RespondentInfo &respondent,
             QDialog *profile, shell::Dialogs &dialogs);

    // The date that a saved report carries; today's date unless a test fixes it.
    void setDateSource(DateSource today) { m_today = std::move(today); }

    bool reportSaved() const { return m_reportSaved; }
    const ResultsGrid &resultsGrid() const { return m_grid; }

    QLabel *lblNumber;
    QLabel *lblQuestion;
    QFrame *Bevel1;
    OptionButton *ARadioButton;
    OptionButton *BRadioButton;
    OptionButton *CRadioButton;
    QFrame *Bevel2;
    QPushButton *NextButton;
    QTableWidget *StringGrid1;
    QPushButton *SaveButton;
    QPushButton *ExitButton;
    QPushButton *btnDiagramma;

signals:
    // The window asks for the whole program to end; the program answers with the end of its event loop.
    void programEndRequested();

public slots:
    void ARadioButtonClick(QAbstractButton *clicked);
    void NextButtonClick();
    void btnDiagrammaClick();
    void SaveButtonClick();
    void ExitButtonClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    void showItem();
    void clearChoice();
    void runResultStep();
    void showResultsView();
    void showGrid();
    void saveFactorReport();

    FactorSession &m_session;
    FactorTable &m_table;
    const RespondentInfo &m_respondent;
    QDialog *m_profile;
    shell::Dialogs &m_dialogs;
    DateSource m_today;

    QButtonGroup *m_options;
    // The controls kept at their distance from the bottom edge, with that distance.
    std::vector<std::pair<QWidget *, int>> m_bottomAnchored;
    ResultsGrid m_grid;
    bool m_reportSaved = false;
    bool m_centred = false;
    QString m_lastReportPath;
};

} // namespace questionnaire_b
