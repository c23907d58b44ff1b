#include "TBackupfrm.h"
#include "Connection.h"
#include "CorvaneError.h"
#include "Dialogs.h"
#include "FileLock.h"
#include "FileOps.h"
#include "Guarded.h"
#include "BackupNames.h"
#include "InterruptedRuns.h"
#include "KeptFile.h"
#include "LoftCopies.h"
#include "Paths.h"
#include "ScaleAndCentre.h"
#include "TMainFormBase.h"
#include "TPDJButton.h"
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <optional>

namespace {

const QString InstallFolder = QStringLiteral("c:\\halvik\\corvane\\");
const QString TestFolder = QStringLiteral("c:\\halvik\\corvane\\testbup\\");
const QString BackupFolder = QStringLiteral("c:\\halvik\\corvane\\backup\\");
const QString Diskette = QStringLiteral("a:\\");

const QString BackupFailed = QStringLiteral("Backup has failed or user has cancelled.");
const QString DiskFaulty =
    QStringLiteral("Backup has failed, this backup disk is probably faulty and should be replaced");
const QString TestNotWritten =
    QStringLiteral("Backup has failed: it could not be tested, because its files could not be written into "
                   "c:\\halvik\\corvane\\testbup (see the message before). The backup disk is not at fault. The "
                   "recovery copies have not been changed. Make room on that disk, or allow changes to that "
                   "folder, then back up again.");
const QString RecoveryRestoreFailed = QStringLiteral("Restore failed or user has canceled");
const QString RecoveryCopyFailed =
    QStringLiteral("Backup has failed or user has canceled. Try restoring a different backup.");
const QString RestoreFailed =
    QStringLiteral("Restore failed or user has canceled, data has not been restored.");
const QString CopyDamaged =
    QStringLiteral("Backup has failed: the copy of the loft %1 restored from this backup is damaged (%2). The "
                   "recovery copies have not been changed. Make the backup again; if it fails again, use "
                   "another disk.");
const QString CopyDiffers =
    QStringLiteral("Backup has failed: the copy of the loft %1 restored from this backup does not hold what "
                   "was backed up (%2). The recovery copies have not been changed. Make the backup again; if "
                   "it fails again, use another disk.");
const QString LoftDamaged =
    QStringLiteral("Backup has failed: the loft %1 itself is damaged (%2), so no good backup of it can be "
                   "made. The recovery copies have not been changed.");
const QString RestoreDamaged =
    QStringLiteral("Restore refused: the copy of the loft %1 in this backup is damaged (%2). Nothing has been "
                   "restored and every loft is as it was; try a different backup.");
const QString RecoveryCopyDamaged = QStringLiteral("The copy of the loft %1 in this backup is damaged (%2).");
const QString RefreshFailed =
    QStringLiteral("The backup is good, but the recovery copies in c:\\halvik\\corvane\\backup could not be "
                   "brought up to date.");

constexpr std::int32_t DisketteSize = 1460000;

} // namespace

// One backup or restore: the window is busy (its buttons disabled, the hourglass shown) and
// database1 is closed until finish() gives it back its file. Left without finish() (an error
// raised by the component), it still gives back the connection, the cursor and Restoring.
class TBackupfrm::Run {
public:
    explicit Run(TBackupfrm& f) : m_f(f), m_remembered(f.m_db.fileName()) {
        m_f.m_busy = true;
        m_f.PDJButton7->setEnabled(false);
        m_f.PDJButton4->setEnabled(false);
        m_f.PDJButton1->setEnabled(false);
        m_f.DriveComboBox1->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_f.m_db.Close();
    }
    ~Run() {
        if (m_finished)
            return;
        end();
        try {
            m_f.reopen(m_remembered);
        } catch (const std::exception&) {
            // the error that ended the run is the one the flyer sees
        }
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // The file database1 was open on when the run began; empty when it was closed.
    QString remembered() const { return m_remembered; }

    // Ends the run and opens database1 on file (empty: it stays closed).
    void finish(const QString& file) {
        m_finished = true;
        end();
        m_f.reopen(file);
    }
    void finish() { finish(m_remembered); }

private:
    void end() {
        m_f.Restoring = false;
        QApplication::restoreOverrideCursor();
        m_f.PDJButton7->setEnabled(true);
        m_f.PDJButton4->setEnabled(true);
        m_f.PDJButton1->setEnabled(true);
        m_f.DriveComboBox1->setEnabled(true);
        m_f.m_busy = false;
    }

    TBackupfrm& m_f;
    QString m_remembered;
    bool m_finished = false;
};

namespace {

// Message boxes during a run show the ordinary pointer, not the hourglass.
class NormalCursor {
public:
    NormalCursor() : m_active(QApplication::overrideCursor() != nullptr) {
        if (m_active)
            QApplication::changeOverrideCursor(Qt::ArrowCursor);
    }
    ~NormalCursor() {
        if (m_active)
            QApplication::changeOverrideCursor(Qt::WaitCursor);
    }

private:
    bool m_active;
};

void info(const QString& text) {
    NormalCursor c;
    Dialogs::instance().messageDlg(text, MsgType::Information, mbOK);
}
void warn(const QString& text) {
    NormalCursor c;
    Dialogs::instance().messageDlg(text, MsgType::Warning, mbOK);
}
void plain(const QString& text) {
    NormalCursor c;
    Dialogs::instance().showMessage(text);
}

// The archive a new backup is about to replace. Until the new one has passed its test, the old
// one is the flyer's way back to their lofts (the recovery from disk reads it), so a backup that
// fails its test, or ends by an error, puts the old one back. It is kept under a hidden second name
// beside it, which a killed run leaves for the next start to remove. Diskettes are not kept: each
// one is cleared for the new archive anyway.
class KeptArchive {
public:
    explicit KeptArchive(const QString& archive) : m_archive(archive), m_kept(archive) {}
    ~KeptArchive() {
        // An archive the run did not replace is left as it is.
        if (!m_proven && m_kept.kept() && m_kept.putBack())
            FileOps::syncFolder(m_archive.left(3));
    }
    KeptArchive(const KeptArchive&) = delete;
    KeptArchive& operator=(const KeptArchive&) = delete;

    // The new archive passed its test: it stays.
    void proven() { m_proven = true; }

private:
    QString m_archive;
    KeptFile m_kept;
    bool m_proven = false;
};

// "e: [STICK]" for a drive whose folder is a link to a mounted medium; "c:" otherwise.
QString driveText(const QString& letter) {
    const QFileInfo fi(Paths::root() + '/' + letter);
    QString text = letter + ':';
    if (fi.isSymLink()) {
        const QString label = QFileInfo(fi.symLinkTarget()).fileName();
        if (!label.isEmpty())
            text += QStringLiteral(" [%1]").arg(label);
    }
    return text;
}

} // namespace

TBackupfrm::TBackupfrm(Connection& database1, QWidget* parent) : TForm(parent), m_db(database1) {
    buildUi();
    connectSignals();

    BackupFile1.setBackupTitle(QStringLiteral("Corvane Loft Backup"));
    BackupFile1.setBackupMode(TBackupMode::bmAll);
    BackupFile1.setCompressionLevel(TCompressionLevel::clMax);
    BackupFile1.setRestoreMode(TRestoreMode::rmAll);
    BackupFile1.setMaxSize(0);
    BackupFile1.setSetArchiveFlag(false);
    BackupFile1.setRestoreFullPath(false);
    BackupFile1.setSaveFileID(true);
    // No OnError: the component's own error box reports its errors.
}

TBackupfrm::~TBackupfrm() = default;

void TBackupfrm::buildUi() {
    setCaption(QStringLiteral("Backup/Restore"));
    resize(353, 161);

    Label1 = new QLabel(QStringLiteral("Backup to/Restore From:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 20, 150, 17);
    DriveComboBox1 = new QComboBox(this);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DriveComboBox1->setGeometry(172, 16, 165, 22);
    Label1->setBuddy(DriveComboBox1);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(16, 52, 321, 18);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setPlainText(QStringLiteral("c:\\halvik\\corvane\\*.mdb"));
    Memo1->setGeometry(16, 52, 185, 89);
    Memo1->hide();

    auto button = [this](const char* name, const char* caption, int x) {
        auto* b = new TPDJButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, 92, 97, 49);
        b->setAutoDefault(false);
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        return b;
    };
    PDJButton7 = button("PDJButton7", "Backup", 16);
    PDJButton4 = button("PDJButton4", "Restore", 128);
    PDJButton1 = button("PDJButton1", "Close", 240);
}

void TBackupfrm::connectSignals() {
    connectHandler(PDJButton7, &QPushButton::clicked, this, &TBackupfrm::Button1Click);
    connectHandler(PDJButton4, &QPushButton::clicked, this, &TBackupfrm::PDJButton4Click);
    connectHandler(PDJButton1, &QPushButton::clicked, this, &TBackupfrm::CloseBtnClick);
    BackupFile1.OnNeedDisk = [this](TBackupFile& s, std::uint16_t id, bool& cont) {
        BackupFile1NeedDisk(s, id, cont);
    };
    BackupFile1.OnProgress = [this](TBackupFile& s, const QString& f, TPercentage p, bool& cont) {
        BackupFile1Progress(s, f, p, cont);
    };
}

void TBackupfrm::FormCreate() {
    ScaleAndCentre(this);
}

void TBackupfrm::FormShow() {
    FileOps::forceDirectories(QStringLiteral("c:\\halvik\\corvane\\testbup"));
    FileOps::forceDirectories(QStringLiteral("c:\\halvik\\corvane\\backup"));
    // The drives are read afresh each time: a stick plugged in since the last showing is offered.
    DriveComboBox1->clear();
    for (const QString& letter : FileOps::drives())
        DriveComboBox1->addItem(driveText(letter));
    DriveComboBox1->setCurrentIndex(DriveComboBox1->count() > 0 ? 0 : -1);
    ProgressBar1->setValue(0);
    Restoring = false;
}

void TBackupfrm::closeEvent(QCloseEvent* e) {
    if (m_busy) {
        e->ignore(); // the archive is being written or read: the run ends the window's work first
        return;
    }
    TForm::closeEvent(e);
}

void TBackupfrm::CloseBtnClick() {
    if (!m_busy)
        Close();
}

QString TBackupfrm::driveLetter() const {
    const QString text = DriveComboBox1->currentText();
    return text.isEmpty() ? QString() : text.left(1).toLower();
}

QString TBackupfrm::archivePath() const {
    return driveLetter() + QStringLiteral(":\\backup.bck");
}

void TBackupfrm::reopen(const QString& file) {
    if (file.isEmpty() || m_db.Connected())
        return;
    try {
        m_db.Open(file);
    } catch (const CorvaneError& e) {
        // A restored loft 0 holding code from elsewhere stays closed: the loft selection that
        // follows the restore asks the flyer about that code.
        if (e.cause() != CorvaneError::Cause::ForeignCode)
            throw;
    }
}

void TBackupfrm::setRestoreDone() {
    if (TMainFormBase* main = mainform())
        main->RestoreDone = true;
}

void TBackupfrm::Button1Click() {
    if (m_busy)
        return;
    FileLock lock(InterruptedRuns::lockFile(InstallFolder));
    if (!takeLock(lock))
        return;
    Run run(*this);
    Restoring = false;
    ProgressBar1->setValue(0);

    const QString letter = driveLetter();
    if (letter.isEmpty()) { // no drive to write to
        warn(BackupFailed);
        run.finish();
        return;
    }
    SaveDialog.FileName = archivePath();
    const bool diskette = letter == QLatin1String("a");
    if (diskette) {
        info(QStringLiteral("Please insert a diskette in Drive A:"));
        BackupFile1.setMaxSize(DisketteSize); // the first diskette is not cleared
    } else {
        BackupFile1.setMaxSize(0);
    }

    std::optional<KeptArchive> kept;
    if (!diskette)
        kept.emplace(SaveDialog.FileName);

    const QStringList masks = Memo1->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    // The archive counts as written only once it is on the medium.
    if (!BackupFile1.Backup(masks, SaveDialog.FileName) ||
        !FileOps::syncFolder(letter + QStringLiteral(":\\"))) {
        warn(BackupFailed);
        run.finish();
        return;
    }

    info(QStringLiteral("Creation of backup sucessful. Now testing backup can be restored"));
    Restoring = true;
    if (diskette)
        info(QStringLiteral("Please insert Disk 1 in Drive A:"));
    QStringList written;
    if (!restoreInto(TestFolder, written)) {
        warn(BackupFile1.TargetWriteFailed() ? TestNotWritten : DiskFaulty);
        run.finish();
        return;
    }
    if (!testCopiesSound(written)) {
        run.finish();
        return;
    }
    if (kept)
        kept->proven();

    // The recovery copies come from the test restore just proven, not from a second read of the
    // archive (for diskettes the last one is still in the drive).
    if (!LoftCopies::copyFiles(written, TestFolder, BackupFolder)) {
        warn(RefreshFailed);
        run.finish();
        return;
    }
    info(QStringLiteral("Backup sucessful."));
    run.finish();
}

bool TBackupfrm::restoreInto(const QString& folder, QStringList& written) {
    written.clear();
    BackupFile1.OnFileRestored = [&written](TBackupFile&, QString& target, QFileDevice&) {
        const QString name = target.mid(target.lastIndexOf(u'\\') + 1).toLower();
        if (!written.contains(name))
            written << name;
    };
    struct Unhook {
        TBackupFile& b;
        ~Unhook() { b.OnFileRestored = nullptr; }
    } unhook{BackupFile1};
    return BackupFile1.Restore(archivePath(), folder);
}

std::array<LoftCopies::Proof, 4> TBackupfrm::proveLofts(const QStringList& written, bool withRows) const {
    std::array<LoftCopies::Proof, 4> proofs{};
    QStringList paths;
    std::vector<const DatabaseCopy::RowCounts*> rows;
    std::vector<const DatabaseCopy::Checked*> checked;
    std::vector<int> lofts;
    const auto& taken = BackupFile1.DatabaseRows();
    const auto& checks = BackupFile1.DatabaseChecks();
    for (int n = 0; n < 4; ++n) {
        const QString name = LoftCopies::loftName(n);
        if (!written.contains(name)) {
            proofs[n].verdict = LoftCopies::Proof::Verdict::DoesNotOpen;
            continue;
        }
        const QString stored = BackupNames::qualify(InstallFolder + name);
        const auto r = taken.constFind(stored);
        const auto c = checks.constFind(stored);
        paths << TestFolder + name;
        rows.push_back(withRows && r != taken.constEnd() ? &*r : nullptr);
        checked.push_back(withRows && c != checks.constEnd() ? &*c : nullptr);
        lofts.push_back(n);
    }
    const std::vector<LoftCopies::Proof> proved = LoftCopies::prove(paths, rows, checked);
    for (size_t i = 0; i < lofts.size(); ++i)
        proofs[lofts[i]] = proved[i];
    return proofs;
}

bool TBackupfrm::testCopiesSound(const QStringList& written) {
    using Verdict = LoftCopies::Proof::Verdict;
    bool all = true;
    const auto proofs = proveLofts(written, true);
    for (int n = 0; n < 4; ++n) {
        const LoftCopies::Proof& proof = proofs[n];
        if (proof.sound())
            continue;
        all = false;
        const QString loft = InstallFolder + LoftCopies::loftName(n);
        if (proof.verdict == Verdict::DoesNotOpen) {
            warn(DiskFaulty);
        } else if (proof.verdict == Verdict::Differs) {
            warn(CopyDiffers.arg(loft, proof.detail));
        } else if (const DatabaseCopy::Check live = DatabaseCopy::check(loft); !live.whole()) {
            // The archive holds the loft as it is: the fault is the loft's, not the disk's.
            warn(LoftDamaged.arg(loft, live.problem));
        } else {
            warn(CopyDamaged.arg(loft, proof.detail));
        }
    }
    return all;
}

bool TBackupfrm::recoveryCopiesSound(const QStringList& written) {
    bool all = true;
    const auto proofs = proveLofts(written, false);
    for (int n = 0; n < 4; ++n) {
        const LoftCopies::Proof& proof = proofs[n];
        if (proof.sound())
            continue;
        all = false;
        plain(proof.verdict == LoftCopies::Proof::Verdict::DoesNotOpen
                  ? RecoveryCopyFailed
                  : RecoveryCopyFailed + QStringLiteral("\r\n\r\n") +
                        RecoveryCopyDamaged.arg(InstallFolder + LoftCopies::loftName(n), proof.detail));
    }
    return all;
}

void TBackupfrm::PDJButton4Click() {
    if (m_busy)
        return;
    FileLock lock(InterruptedRuns::lockFile(InstallFolder));
    if (!takeLock(lock))
        return;
    // A stopped restore that could not be settled (its journal has been reported when unreadable):
    // no restore over the lofts meanwhile.
    if (!StartupRecovery && !SafetyCopies::recover(InstallFolder)) {
        plain(RestoreFailed);
        return;
    }
    ProgressBar1->setValue(0);
    Restoring = true;
    if (StartupRecovery)
        recoveryRestore();
    else
        normalRestore();
    Restoring = false;
}

void TBackupfrm::recoveryRestore() {
    Run run(*this);
    Restoring = true;
    // The archive goes into testbup\ first; the recovery copies are replaced only once the
    // lofts there open.
    QStringList written;
    if (!restoreInto(TestFolder, written)) {
        plain(RecoveryRestoreFailed);
        run.finish();
        return;
    }
    const QString reserved = SafetyCopies::reservedAmong(written);
    if (!reserved.isEmpty()) {
        plain(SafetyCopies::reservedMessage(reserved));
        run.finish();
        return;
    }
    if (!recoveryCopiesSound(written)) {
        Restored = false;
        run.finish();
        return;
    }
    if (!LoftCopies::copyFiles(written, TestFolder, BackupFolder)) {
        Restored = false;
        plain(RecoveryRestoreFailed);
        run.finish();
        return;
    }
    Restored = true;
    setRestoreDone();
    run.finish();
    Close();
}

void TBackupfrm::normalRestore() {
    if (Dialogs::instance().messageDlg(QStringLiteral("Are you sure you want to restore this backup??"),
                                       MsgType::Warning, mbYesNo) != mrYes)
        return; // nothing has changed; database1 is as it was
    Run run(*this);
    Restoring = true;
    // Restored into testbup\ and proven there first: the lofts are not touched by an archive that
    // is missing, unreadable or holds a loft that does not open.
    QStringList written;
    bool ok = false;
    try {
        ok = restoreInto(TestFolder, written);
    } catch (const CorvaneError&) {
        ok = false; // an archive the component cannot read at all is a failed restore
    }
    // A loft the archive would replace is not replaced under another program that has it open;
    // the lofts it does not hold may stay open elsewhere.
    if (const QString open = ok ? SafetyCopies::openElsewhere(written, InstallFolder) : QString();
        !open.isEmpty()) {
        plain(open);
        run.finish();
        return;
    }
    // Every loft the archive would put in place must be whole: one damaged copy refuses it all.
    QString refusal;
    const auto proofs = ok ? proveLofts(written, false) : std::array<LoftCopies::Proof, 4>{};
    for (int n = 0; ok && n < 4; ++n) {
        if (!written.contains(LoftCopies::loftName(n)))
            continue;
        const LoftCopies::Proof& proof = proofs[n];
        if (!proof.sound()) {
            refusal = RestoreDamaged.arg(InstallFolder + LoftCopies::loftName(n),
                                         proof.detail.isEmpty() ? QStringLiteral("it does not open") : proof.detail);
            ok = false;
        }
    }

    // Then the lofts the archive holds are set aside as the safety copies and its files go in; every
    // loft replaced must open in place. The lofts it does not hold are not touched.
    // Journalled: a run that is killed is rolled back at the next start.
    SafetyCopies safety(InstallFolder);
    ok = ok && safety.putIn(written, TestFolder);
    if (!ok) {
        plain(!refusal.isEmpty()           ? refusal
              : safety.problem().isEmpty() ? RestoreFailed
                                           : safety.problem());
        // The loft that was open is back as it was: database1 goes back to it, not to loft 0.
        run.finish();
        return;
    }

    setRestoreDone();
    plain(QStringLiteral("Restore successfully completed, %1 files of %2 restored")
              .arg(BackupFile1.FilesProcessed())
              .arg(BackupFile1.FileCount()));
    const QString loft0 = QStringLiteral("C:\\Halvik\\Corvane\\corvan0.mdb");
    run.finish(FileOps::exists(loft0) ? loft0 : QString());
}

bool TBackupfrm::takeLock(FileLock& lock) {
    if (!lock.tryLock()) {
        switch (lock.failure()) {
        case FileLock::Failure::NotAFile:
            warn(InterruptedRuns::lockNotAFileMessage(InstallFolder));
            break;
        case FileLock::Failure::CannotMake:
            warn(InterruptedRuns::lockCannotMakeMessage(InstallFolder, lock.error()));
            break;
        default:
            warn(InterruptedRuns::busyMessage());
        }
        return false;
    }
    // What a killed run of either program left is settled before this one writes anything.
    for (const QString& text : InterruptedRuns::settleHeld(InstallFolder))
        warn(text);
    return true;
}

void TBackupfrm::BackupFile1NeedDisk(TBackupFile&, std::uint16_t, bool&) {
    if (Restoring) {
        plain(QStringLiteral("Please insert the next diskette in Drive A:"));
        return;
    }
    plain(QStringLiteral("Please insert another diskette in Drive A:"));
    plain(QStringLiteral(
        "All existing files on this diskete will be deleted. If you do not want to use this disk, "
        "replace it now!"));
    // Only the files of the diskette's own folder; nothing below it and nothing elsewhere.
    for (const QString& name : FileOps::listFiles(Diskette, QStringLiteral("*.*")))
        FileOps::deleteFile(Diskette + name);
    FileOps::syncFolder(Diskette);
}

void TBackupfrm::BackupFile1Progress(TBackupFile&, const QString&, TPercentage, bool&) {
    // One step per report whatever the percentage; full stays full.
    ProgressBar1->setValue(qMin(ProgressBar1->value() + 1, ProgressBar1->maximum()));
}
