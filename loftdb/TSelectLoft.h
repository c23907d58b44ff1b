#pragma once
#include "TForm.h"
#include "UpgradeProgress.h"
#include <QPointer>

class Connection;
class TAboutBox;

// The loft selection window (form variable SelectLoft). It holds the schema upgrade that each loft
// button runs after the password: convert, and abshow, which opens the upgrade's progress window.
// The window's buttons, probing and recovery come with the loft selection itself.
class TSelectLoft : public TForm, private UpgradeProgress {
    Q_OBJECT
public:
    // database1: the main window's connection, switched to the chosen loft before convert runs.
    explicit TSelectLoft(Connection& database1, QWidget* parent = nullptr);
    ~TSelectLoft() override;

    // Set by the start-up once every window exists; the main window shows the selection on its
    // activation while it is set.
    bool ShowLoftsOnActivate = false;
    // True once the progress window has been shown in the current run of convert.
    bool Converting = false;

    // Brings the loft open on database1 to the current layout. A failing statement ends the run
    // silently; the loft opens all the same and the next open resumes. Never throws.
    void convert();
    // Shows the message that the data is about to be converted, opens a new about box as the
    // progress window without waiting, and sets Converting. Called before the first step that runs.
    void abshow();

    // The progress window while an upgrade shows it; null otherwise.
    TAboutBox* progressWindow() const { return m_progress; }

private:
    void stepStarts() override;
    void advanceStep() override;
    void resetRows() override;
    void advanceRow(int wrapAt) override;
    void closeProgress();
    void repaintProgress(bool force);

    Connection& m_db;
    QPointer<TAboutBox> m_progress;
    qint64 m_lastRepaint = 0;
};
