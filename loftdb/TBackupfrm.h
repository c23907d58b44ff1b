#pragma once
#include "BackupWindowFields.h"
#include "LoftCopies.h"
#include "TBackupFile.h"
#include "TForm.h"
#include <QStringList>
#include <array>

class Connection;
class FileLock;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class TPDJButton;

// "Backup/Restore" (form variable Backupfrm): backs up every database file of the install folder
// into backup.bck on the drive the flyer picks (each loft as one moment between saves left it, however
// another program writes), proves the archive by restoring it into the test folder testbup, where
// every loft must open, pass the engine's integrity check and hold the rows of the copy taken, and
// refreshes the recovery copies in backup\ from that proven test restore only. Restore puts an archive over the lofts (with safety copies corvan.mdw .. corvan.mdz
// and a roll-back); in start-up recovery mode it refreshes backup\ only, for the loft selection.
//
// Callers set StartupRecovery before showing it modally; the loft selection reads Restored after.
// A successful restore sets the main window's RestoreDone (through mainform(), when there is one).
// Archives are always restored into the test folder first and their lofts checked whole there: nothing
// in the install folder or in backup\ changes until the whole archive has proved good, and one damaged
// loft refuses the whole restore, naming it. Backup and restore hold
// the installation's backup lock (InterruptedRuns): another program's attempt meanwhile is refused.
class TBackupfrm : public TForm, public BackupWindowFields {
    Q_OBJECT
public:
    explicit TBackupfrm(Connection& database1, QWidget* parent = nullptr);
    ~TBackupfrm() override;

    TPDJButton* PDJButton7 = nullptr; // "Backup"
    TPDJButton* PDJButton4 = nullptr; // "Restore"
    TPDJButton* PDJButton1 = nullptr; // "Close"
    QLabel* Label1 = nullptr;
    QComboBox* DriveComboBox1 = nullptr;  // "a:", "c:", ...: the drives of the path mapping
    QProgressBar* ProgressBar1 = nullptr; // 0..100, one step per progress report
    QPlainTextEdit* Memo1 = nullptr;      // invisible: the file masks of the backup
    // The save dialog of the window is never shown; it only holds the archive's path.
    struct {
        QString FileName = QStringLiteral("a:\\backup.bck");
        QString Filter = QStringLiteral("Backup Archives(*.bck)|*.bck");
        QString InitialDir = QStringLiteral("a:\\");
    } SaveDialog;
    TBackupFile BackupFile1;

    // True while a restore, or the test restore of a backup, runs: it words the diskette prompt.
    bool Restoring = false;

    void FormCreate() override;
    void FormShow() override;
    void Button1Click();    // Backup
    void PDJButton4Click(); // Restore
    void CloseBtnClick();
    void BackupFile1NeedDisk(TBackupFile& Sender, std::uint16_t DiskID, bool& Continue);
    void BackupFile1Progress(TBackupFile& Sender, const QString& Filename, TPercentage Percent,
                             bool& Continue);

    // True while a backup or restore runs; the buttons are disabled and the window stays open.
    bool Busy() const { return m_busy; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    class Run;

    void buildUi();
    // Takes the backup lock of the installation, or says that another program holds it. Once it
    // is held, what a killed run left is settled. True when held.
    bool takeLock(FileLock& lock);
    void connectSignals();
    // The letter the drive list's text begins with, lower case; empty without a drive.
    QString driveLetter() const;
    QString archivePath() const;
    // Restores the archive into folder and gives the names of the files it wrote there (the
    // archive's files, never an older copy left in the folder). False when the component says so.
    bool restoreInto(const QString& folder, QStringList& written);
    // Proves the four lofts among the files a restore wrote into the test folder: each opens, is
    // whole and, with withRows, holds the rows the last backup took of it (a loft restored byte for
    // byte as the copy the backup checked while writing the archive is not checked again). A loft
    // the restore did not write does not open.
    std::array<LoftCopies::Proof, 4> proveLofts(const QStringList& written, bool withRows) const;
    // The test of a new backup: every loft restored from it is proved against the copy taken;
    // each one that is not is said, naming it. True when all four are sound.
    bool testCopiesSound(const QStringList& written);
    // The same for a recovery from disk (no copy taken to compare with), in its own words.
    bool recoveryCopiesSound(const QStringList& written);
    void recoveryRestore();
    void normalRestore();
    void setRestoreDone();
    void reopen(const QString& file);

    Connection& m_db;
    bool m_busy = false;
};
