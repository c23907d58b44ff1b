#include "TSelectLoft.h"
#include "Application.h"
#include "BackupWindowFields.h"
#include "Connection.h"
#include "Dialogs.h"
#include "FileOps.h"
#include "Guarded.h"
#include "InterruptedRuns.h"
#include "LoftUpgrade.h"
#include "OneLine.h"
#include "OpenMark.h"
#include "Paths.h"
#include "Query.h"
#include "Regional.h"
#include "ScaleAndCentre.h"
#include "TAboutBox.h"
#include "TLogin.h"
#include "TMainFormBase.h"
#include "TPDJButton.h"
#include <QApplication>
#include <QCloseEvent>
#include <QProgressBar>
#include <QtGlobal>

namespace {

QString loftText(int n) {
    return QString::number(n);
}
QString backupCopy(int n) {
    return QStringLiteral("C:\\Halvik\\Corvane\\backup\\corvan%1.mdb").arg(n);
}
QString setAsideFile(int n) {
    return QStringLiteral("c:\\halvik\\corvane\\corvan%1.xxx").arg(n);
}
// The last-write time as an archive keeps it (to two seconds): a recovery copy bears the time of
// the loft it was taken from, so an unchanged loft is never newer than its copy.
std::uint32_t lastWritten(const QString& path) {
    return std::uint32_t(FileOps::fileAge(path));
}
QString when(std::uint32_t age) {
    return Regional::dateTimeToStr(FileOps::fromDosDateTime(std::int32_t(age)));
}

} // namespace

TSelectLoft::TSelectLoft(Connection& database1, QWidget* parent) : TForm(parent), m_db(database1) {
    buildUi();
}

void TSelectLoft::buildUi() {
    setCaption(QStringLiteral("Select Loft"));
    setNoBorderIcons();
    resize(320, 228);
    TPDJButton** buttons[] = {&PDJButton1, &PDJButton2, &PDJButton3, &PDJButton4};
    for (int i = 0; i < 4; ++i) {
        auto* b = new TPDJButton(QStringLiteral("Continue"), this);
        b->setObjectName(QStringLiteral("PDJButton%1").arg(i + 1));
        b->setGeometry(24, 16 + i * 52, 272, 42);
        QFont f = b->font();
        f.setPixelSize(14);
        f.setBold(true);
        b->setFont(f);
        *buttons[i] = b;
    }
    Query1 = new Query(m_db, this);
    Query1->setObjectName(QStringLiteral("Query1"));

    connectHandler(PDJButton1, &QPushButton::clicked, this, &TSelectLoft::PDJButton5Click);
    connectHandler(PDJButton2, &QPushButton::clicked, this, &TSelectLoft::PDJButton2Click);
    connectHandler(PDJButton3, &QPushButton::clicked, this, &TSelectLoft::PDJButton3Click);
    connectHandler(PDJButton4, &QPushButton::clicked, this, &TSelectLoft::PDJButton4Click);
}

TPDJButton* TSelectLoft::loftButton(int n) const {
    const std::array<TPDJButton*, 4> b{PDJButton1, PDJButton2, PDJButton3, PDJButton4};
    return b.at(n);
}

void TSelectLoft::FormCreate() {
    ScaleAndCentre(this);
}

void TSelectLoft::closeEvent(QCloseEvent* e) {
    e->ignore();
} // a loft button is the way out

void TSelectLoft::FormShow() {
    ShowLoftsOnActivate = false;
    m_db.Close();
    // A restore stopped half-way is settled before any loft is touched; one that cannot be settled
    // (the flyer has been told why) leaves every loft unopened.
    if (!InterruptedRuns::readyToOpen())
        return;
    takeOverOldDatabase();
    for (int n = 0; n < 4; ++n) {
        if (!FileOps::exists(Paths::loftFile(loftText(n))))
            continue; // a missing loft keeps its button's caption
        try {
            if (!probe(n))
                break;
        } catch (const CorvaneError& e) {
            Query1->Close();
            m_db.Close();
            // A restore running over the lofts is no damage: nothing is repaired under it.
            if (e.message() == OpenMark::restoreRunningMessage()) {
                Dialogs::instance().messageDlg(e.message(), MsgType::Warning, mbOK);
                break;
            }
            if (e.cause() != CorvaneError::Cause::ForeignCode)
                recover(n);
            else
                guarded([&] {
                    if (removeForeignCode(n, e))
                        probeAfterRemoval(n);
                });
        }
    }
    m_db.Close();
    // A recovery that could not be completed asked the program to end: nothing is left to choose.
    if (app().Terminated())
        setModalResult(mrCancel);
}

void TSelectLoft::takeOverOldDatabase() {
    const QString old = QStringLiteral("C:\\progra~1\\Halvik\\Corvane\\corvane.mdb");
    if (!FileOps::exists(old))
        return;
    const QString live = QStringLiteral("c:\\halvik\\corvane\\corvan0.mdb");
    // The file being replaced is kept under a free name until the old database is in its place.
    QString aside;
    if (FileOps::exists(live)) {
        for (int i = 0; aside.isEmpty() && i < 100; ++i) {
            const QString candidate =
                QStringLiteral("c:\\halvik\\corvane\\corvan0.old") + (i ? QString::number(i) : QString());
            if (!FileOps::exists(candidate))
                aside = candidate;
        }
        if (aside.isEmpty() || !FileOps::renameFile(live, aside))
            return;
    }
    if (!FileOps::renameFile(QStringLiteral("c:\\progra~1\\halvik\\corvane\\corvane.mdb"), live) &&
        !aside.isEmpty())
        FileOps::renameFile(aside, live);
}

bool TSelectLoft::openSettled(int n) {
    const QString path = Paths::loftFile(loftText(n));
    // Twice at most: a restore stopped while this waited for it is settled before the loft opens.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!InterruptedRuns::readyToOpen())
            return false;
        try {
            m_db.Open(path);
        } catch (const CorvaneError&) {
            if (attempt == 0 && InterruptedRuns::restoreUnfinished())
                continue;
            throw;
        }
        if (!InterruptedRuns::restoreUnfinished())
            return true;
        m_db.Close();
    }
    return false;
}

bool TSelectLoft::probe(int n, bool checked) {
    if (!openSettled(n))
        return false;
    if (checked) {
        m_db.startCheck();
        m_db.awaitCheck();
    }
    Query1->Close();
    Query1->setSQL(QStringLiteral("select * from params"));
    Query1->Open();
    const QString name = Query1->FieldByName(QStringLiteral("NAME")).AsString();
    loftButton(n)->setText(name.isEmpty() ? QStringLiteral("Loft %1").arg(n + 1) : OneLine::flatten(name));
    Query1->Close();
    m_db.Close();
    return true;
}

bool TSelectLoft::removeForeignCode(int n, const CorvaneError& refusal) {
    if (Dialogs::instance().messageDlg(refusal.message() + QStringLiteral("\r\n\r\nRemove this code from loft %1? "
                                                                          "Your birds and other records are kept.")
                                                               .arg(n + 1),
                                       MsgType::Warning, mbYesNo) != mrYes)
        return false;
    Connection::removeForeignCode(Paths::loftFile(loftText(n)));
    return true;
}

void TSelectLoft::probeAfterRemoval(int n) {
    try {
        probe(n);
    } catch (const CorvaneError&) {
        recover(n);
    }
}

void TSelectLoft::recover(int n) {
    Query1->Close();
    m_db.Close();
    Dialogs& dialogs = Dialogs::instance();
    dialogs.messageDlg(QStringLiteral("Unable to connect to database ") + loftText(n) +
                           QStringLiteral("Attempting automatic recovery"),
                       MsgType::Warning, mbOK);

    // The damaged file is set aside under .xxx (replacing an older one); the backup copy only goes
    // in once the damaged file is out of the way, so nothing is overwritten.
    const QString loft = QStringLiteral("c:\\halvik\\corvane\\corvan%1.mdb").arg(n);
    const std::uint32_t damagedChanged = lastWritten(loft);
    const std::uint32_t copyMade = lastWritten(backupCopy(n));
    if (FileOps::exists(setAsideFile(n)))
        FileOps::deleteFile(setAsideFile(n));
    const bool setAside = FileOps::renameFile(loft, setAsideFile(n));
    if (FileOps::exists(backupCopy(n)))
        FileOps::copyFile(backupCopy(n), loft, !setAside);

    // What the copy put in place holds, and why it falls short when it does: a copy older than the
    // damaged loft's last change lacks what was done since, and one without birds holds nothing
    // the flyer kept. Either is no success: the flyer is offered their own backups instead.
    QString said;
    try {
        if (!probe(n, true)) // a damaged copy is no recovery
            return;
        const qint64 birds = birdsIn(n);
        const QString kept =
            setAside ? QStringLiteral(" The damaged file is kept as %1.").arg(setAsideFile(n)) : QString();
        const QString copy = QStringLiteral("The recovery copy %1 of %2 holds %3 %4.")
                                 .arg(backupCopy(n), when(copyMade))
                                 .arg(birds)
                                 .arg(birds == 1 ? QStringLiteral("bird") : QStringLiteral("birds"));
        if (birds > 0 && !(copyMade < damagedChanged)) {
            dialogs.messageDlg(QStringLiteral("Automatic recovery of database") + loftText(n) +
                                   QStringLiteral(" has been successful.") + "\r\n\r\n" + copy + kept,
                               MsgType::Confirmation, mbOK);
            return;
        }
        said = "\r\n\r\n" + copy +
               (birds == 0 ? QString()
                           : QStringLiteral(" It is older than the damaged loft, last written %1: anything "
                                            "entered after %2 is not in it.")
                                 .arg(when(damagedChanged), when(copyMade))) +
               QStringLiteral(" It is in the loft's place for now.") + kept;
    } catch (const CorvaneError&) {
        Query1->Close();
        m_db.Close();
    }

    if (dialogs.messageDlg(QStringLiteral("Automatic recovery of database") + loftText(n) +
                               QStringLiteral(" has failed.") + said + "\r\n" +
                               QStringLiteral("\r\nYou will need to attempt to restore from disk."),
                           MsgType::Warning, mbYesNo) != mrYes)
        return;

    // Recovery from disk: the backup window restores the archive into backup\ and reports through
    // Restored.
    bool restored = false;
    TForm* backup = app().findForm(QStringLiteral("Backupfrm"));
    if (auto* fields = dynamic_cast<BackupWindowFields*>(backup)) {
        fields->Restored = false; // a success of an earlier recovery must not count for this one
        fields->StartupRecovery = true;
        backup->ShowModal();
        // In the loft's place is now the recovery copy that failed its retry, or nothing: the
        // restored copy replaces it. A damaged loft that could not be set aside is never overwritten.
        restored = fields->Restored && FileOps::copyFile(backupCopy(n), loft, !setAside);
    }
    if (restored) {
        dialogs.messageDlg(QStringLiteral("Recovery of database") + loftText(n) +
                               QStringLiteral(" from disk has been successful."),
                           MsgType::Confirmation, mbOK);
        return;
    }
    dialogs.messageDlg(QStringLiteral("Recovery of database") + loftText(n) +
                           QStringLiteral(" from disk has failed.") + "\r\n" +
                           QStringLiteral("\r\nCorvane Loft will now close."),
                       MsgType::Confirmation, mbOK);
    app().Terminate();
}

qint64 TSelectLoft::birdsIn(int n) {
    qint64 birds = 0;
    try {
        m_db.Open(Paths::loftFile(loftText(n)));
        Query q(m_db);
        q.setSQL(QStringLiteral("select count(*) from BIRDS"));
        q.Open();
        birds = q.Fields(0).AsLargeInt();
    } catch (const CorvaneError&) {
        // no register at all: no birds
    }
    m_db.Close();
    return birds;
}

void TSelectLoft::PDJButton5Click() {
    openLoft(0);
}
void TSelectLoft::PDJButton2Click() {
    openLoft(1);
}
void TSelectLoft::PDJButton3Click() {
    openLoft(2);
}
void TSelectLoft::PDJButton4Click() {
    openLoft(3);
}

void TSelectLoft::openLoft(int n) {
    TMainFormBase* main = mainform();
    m_db.Close();
    bool opened = false;
    try {
        opened = openSettled(n);
    } catch (const CorvaneError& e) {
        // Answered No when the lofts were shown: asked again, and the loft stays closed unless agreed.
        if (e.cause() != CorvaneError::Cause::ForeignCode)
            throw;
        if (!removeForeignCode(n, e))
            return;
        opened = openSettled(n);
    }
    if (!opened)
        return; // the selection stays: the flyer has been told why
    if (main)
        main->CurrentLoft = loftText(n);
    // The file is checked while it is read, asked for its password and upgraded; nothing is written
    // to it before the verdict, and it is not handed on without one.
    m_db.startCheck();

    Query1->Close();
    Query1->setSQL(QStringLiteral("select * from params;"));
    Query1->Open();
    // A loft not yet upgraded has no password column: it has no password.
    const Field pw = Query1->FindField(QStringLiteral("pw"));
    const bool hasPassword = pw.isValid() && !pw.AsString().isEmpty();
    Query1->Close();
    if (hasPassword) {
        auto* login = qobject_cast<TLogin*>(app().form(QStringLiteral("Login")));
        if (login->ShowModal() != mrOk) {
            // Cancel ends the program; the loft is left as it is, not upgraded.
            m_db.Close();
            setModalResult(mrCancel);
            return;
        }
    }

    try {
        convert();
    } catch (...) {
        // The loft opens whatever the upgrade did.
    }
    try {
        m_db.awaitCheck();
    } catch (const CorvaneError& e) {
        if (e.cause() != CorvaneError::Cause::Damaged)
            throw;
        // Said, then the choices of a loft that cannot be opened.
        Query1->Close();
        m_db.Close();
        Dialogs::instance().messageDlg(e.message(), MsgType::Warning, mbOK);
        recover(n);
        if (app().Terminated())
            setModalResult(mrCancel);
        return;
    }

    Query1->Close();
    Query1->setSQL(QStringLiteral("select * from params"));
    Query1->Open();
    const auto text = [this](const char* column) {
        const Field f = Query1->FindField(QString::fromLatin1(column));
        return f.isValid() ? f.AsString() : QString();
    };
    // The flyer's name and loft are values of their own in the caption: an Arabic or Hebrew name
    // leaves the fixed words and the loft name in their places.
    const QString caption = QStringLiteral("Corvane Loft V") + OneLine::shown(text("ver")) +
                            QStringLiteral(" - Halvik Solutions - Lofts of ") + OneLine::shown(text("NAME")) +
                            " " + OneLine::shown(text("LOFTNAME"));
    Query1->Close();
    if (main)
        main->setCaption(caption);
    setModalResult(mrOk);
}

// The progress window belongs to the application object, which frees it at the latest.
TSelectLoft::~TSelectLoft() = default;

void TSelectLoft::convert() {
    Converting = false;
    LoftUpgrade upgrade(m_db, *this);
    const LoftUpgrade::Outcome outcome = upgrade.run();
    if (!outcome.finished)
        qWarning("Loft upgrade stopped: %s (%s)", qPrintable(outcome.error), qPrintable(outcome.statement));
    closeProgress();
    // A full or read-only disk is the flyer's to mend: said, where every other stop stays silent.
    if (!outcome.finished && outcome.cause == CorvaneError::Cause::Storage)
        Dialogs::instance().messageDlg(
            QStringLiteral("Your data could not be converted to the new format.\r\n\r\n") + outcome.error +
                QStringLiteral("\r\n\r\nThe loft opens as it is now; the conversion goes on the next time you "
                               "open the loft."),
            MsgType::Warning, mbOK);
}

void TSelectLoft::abshow() {
    Dialogs::instance().showMessage(
        QStringLiteral("Your data is about to be converted to the new format. This may take some time."));
    m_progress = app().CreateForm<TAboutBox>(QStringLiteral("AboutBox"));
    m_progress->show();
    m_progress->repaint();
    m_progress->ProgressBar1->setValue(0);
    m_progress->ProgressBar2->setValue(0);
    m_progress->ProgressBar1->setValue(1);
    Converting = true;
    if (TForm* main = app().MainForm(); main && main != m_progress)
        main->setCursor(Qt::WaitCursor);
}

void TSelectLoft::closeProgress() {
    if (!Converting)
        return;
    if (m_progress) {
        m_progress->close();
        app().FreeForm(m_progress);
    }
    m_progress = nullptr;
    if (TForm* main = app().MainForm())
        main->unsetCursor();
}

void TSelectLoft::stepStarts() {
    if (!Converting)
        abshow();
}

void TSelectLoft::advanceStep() {
    if (!m_progress)
        return;
    m_progress->ProgressBar1->setValue(
        qMin(m_progress->ProgressBar1->value() + 1, m_progress->ProgressBar1->maximum()));
    repaintProgress(true);
}

void TSelectLoft::resetRows() {
    if (m_progress)
        m_progress->ProgressBar2->setValue(0);
}

void TSelectLoft::advanceRow(int wrapAt) {
    if (!m_progress)
        return;
    QProgressBar* bar = m_progress->ProgressBar2;
    bar->setValue(bar->value() >= wrapAt ? 1 : bar->value() + 1);
    repaintProgress(false);
}

// The upgrade runs without returning to the event loop: the counters are drawn as they move, the
// row counter at most every 50 ms so that long passes are not slowed by drawing.
void TSelectLoft::repaintProgress(bool force) {
    m_pace.repaint(m_progress, force);
}
