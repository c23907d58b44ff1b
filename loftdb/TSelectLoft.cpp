#include "TSelectLoft.h"
#include "Application.h"
#include "Dialogs.h"
#include "LoftUpgrade.h"
#include "TAboutBox.h"
#include <QApplication>
#include <QDateTime>
#include <QProgressBar>
#include <QtGlobal>

TSelectLoft::TSelectLoft(Connection& database1, QWidget* parent) : TForm(parent), m_db(database1) {
    setCaption(QStringLiteral("Select Loft"));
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
    m_progress->ProgressBar1->setValue(qMin(m_progress->ProgressBar1->value() + 1, m_progress->ProgressBar1->maximum()));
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
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (!force && now - m_lastRepaint < 50)
        return;
    m_lastRepaint = now;
    m_progress->repaint();
}
