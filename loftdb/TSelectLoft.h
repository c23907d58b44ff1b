#pragma once
#include "PaintPace.h"
#include "TForm.h"
#include "UpgradeProgress.h"
#include <QPointer>
#include <array>

class Connection;
class CorvaneError;
class Query;
class TAboutBox;
class TPDJButton;

// The loft selection window (form variable SelectLoft): shows the four lofts by name, repairing a
// loft file that cannot be opened from its last backup copy; a loft button opens that loft on
// database1, asks for its password (Login), brings its tables to the current layout (convert) and
// names the loft in the main window's caption. No close box: a loft button is the way out.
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

    // The buttons of lofts 0 to 3, "Continue" until a probe names them.
    TPDJButton* PDJButton1 = nullptr;
    TPDJButton* PDJButton2 = nullptr;
    TPDJButton* PDJButton3 = nullptr;
    TPDJButton* PDJButton4 = nullptr;
    Query* Query1 = nullptr; // params of the loft probed or opened

    // The button of loft n (0..3).
    TPDJButton* loftButton(int n) const;

    void FormCreate() override;
    // Probes the four lofts, labels their buttons and recovers the files that cannot be opened.
    void FormShow() override;
    void PDJButton5Click(); // loft 0
    void PDJButton2Click(); // loft 1
    void PDJButton3Click(); // loft 2
    void PDJButton4Click(); // loft 3

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildUi();
    // Puts an older install's single database in place of loft 0, keeping the file it replaces.
    void takeOverOldDatabase();
    // Opens loft n on database1 once no restore is left unfinished; false, with nothing open, when
    // one cannot be settled (the flyer has been told why). Throws when the loft cannot be opened.
    bool openSettled(int n);
    // Opens loft n, labels its button from params.NAME and closes it again; throws when it cannot
    // or (checked) when its file is damaged, false when no loft may be opened.
    bool probe(int n, bool checked = false);
    // The automatic recovery of loft n: the damaged file set aside, the recovery copy put in its
    // place and said (which copy, from when, how many birds); a copy older than the damaged loft or
    // without birds is not called a success, and the restore from disk is offered.
    void recover(int n);
    // The birds in loft n's register; 0 when it has none or cannot be read.
    qint64 birdsIn(int n);
    // Asks whether to remove the triggers and views a loft from elsewhere holds, and removes them
    // when the flyer agrees. False when not agreed (the loft is left as it is).
    bool removeForeignCode(int n, const CorvaneError& refusal);
    void probeAfterRemoval(int n);
    void openLoft(int n);

    void stepStarts() override;
    void advanceStep() override;
    void resetRows() override;
    void advanceRow(int wrapAt) override;
    void closeProgress();
    void repaintProgress(bool force);

    Connection& m_db;
    QPointer<TAboutBox> m_progress;
    PaintPace m_pace{50};
};
