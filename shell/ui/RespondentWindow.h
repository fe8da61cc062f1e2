#pragma once

#include <QWidget>

namespace shell {

// The base of both programs' respondent window, TfrmFIO, the main window. It carries the receiving
// end of the single-instance hand-over: the start-up routes message 0x8000 of a later copy to
// activationMessage() and answers the copy's "is the respondent window visible" with
// respondentVisible().
class RespondentWindow : public QWidget
{
    Q_OBJECT
public:
    explicit RespondentWindow(QWidget *parent = nullptr);

    bool respondentVisible() const { return isVisible(); }

public slots:
    // Message 0x8000 with both parameters 0: the application comes back from the minimised state,
    // every minimised window of the program as it was before, and the application is activated.
    // When no window is minimised nothing changes.
    virtual void activationMessage();
};

} // namespace shell
