#include "TForm.h"
#include "Application.h"
#include "Dialogs.h"
#include "FieldFit.h"
#include "Guarded.h"
#include "NativeWindow.h"
#include "OneLineFields.h"
#include "QueryModel.h"
#include "TitleBar.h"
#include "WorkAreaPlacement.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

namespace {

TForm::ModalHook& modalHook() {
    static TForm::ModalHook hook;
    return hook;
}

} // namespace

TForm::TForm(QWidget* parent) : QDialog(parent) {
    app().watchWindows();
    WorkAreaPlacement::keep(this);
}

TForm::~TForm() = default;

void TForm::setModalHook(ModalHook hook) {
    modalHook() = std::move(hook);
}

void TForm::AfterConstruction() {
    FormCreate();
    OneLineFields::keep(this);
}

void TForm::PlayShow() {
    QueryModel::wakeGrids(this);
    OneLineFields::keep(this);
    guarded([this] { FormShow(); });
    guarded([this] { FormActivate(); });
}

int TForm::ShowModal() {
    m_modalResult = mrNone;
    Application::ModalScope scope;
    m_inModal = true;
    // A test's hook may throw; the window must not stay marked modal.
    struct ModalFlag {
        bool& flag;
        ~ModalFlag() { flag = false; }
    } modalFlag{m_inModal};
    if (const ModalHook& hook = modalHook()) {
        const int answer = hook(*this);
        if (m_modalResult == mrNone)
            m_modalResult = answer;
    } else {
        setWindowModality(Qt::ApplicationModal);
        show(); // FormShow runs here and may already set a result
        if (m_modalResult == mrNone && isVisible()) {
            QEventLoop loop;
            m_loop = &loop;
            loop.exec(QEventLoop::DialogExec);
            m_loop = nullptr;
        }
        hide();
        setWindowModality(Qt::NonModal);
        // The loop also ends when the program quits; that counts as closing the window.
        if (m_modalResult == mrNone)
            m_modalResult = mrCancel;
    }
    m_inModal = false;
    guarded([this] { FormClose(); });
    return m_modalResult;
}

void TForm::ShowNow() {
    show();
    // The window is painted when the window system puts it on the screen. Only the window system's
    // answers and posted events are taken: no input reaches the program yet. What has come is taken
    // first; the wait is for an answer still to come.
    constexpr auto NoInput = QEventLoop::ExcludeUserInputEvents;
    QCoreApplication::processEvents(NoInput);
    if (!windowHandle() || windowHandle()->isExposed())
        return;
    static constexpr int ExposeTimeoutMs = 1000;
    QElapsedTimer waited;
    waited.start();
    QTimer wake; // a window system that never answers must not keep the wait below asleep
    wake.start(ExposeTimeoutMs);
    while (!windowHandle()->isExposed() && waited.elapsed() < ExposeTimeoutMs)
        QCoreApplication::processEvents(NoInput | QEventLoop::WaitForMoreEvents);
}

void TForm::setModalResult(int result) {
    m_modalResult = result;
    if (result != mrNone && m_inModal)
        endModal();
}

void TForm::endModal() {
    if (m_loop)
        m_loop->exit();
}

void TForm::Close() {
    if (m_inModal) {
        setModalResult(mrCancel);
        return;
    }
    hide();
    guarded([this] { FormClose(); });
    if (app().MainForm() == this)
        app().Terminate();
}

void TForm::bindModalResult(QAbstractButton* b, int result) {
    connect(b, &QAbstractButton::clicked, this, [this, result] { setModalResult(result); });
}

void TForm::done(int r) {
    setModalResult(r == QDialog::Accepted ? mrOk : r == QDialog::Rejected ? mrCancel : r);
}

void TForm::accept() {
    setModalResult(mrOk);
}

void TForm::reject() {
    Close();
}

void TForm::setDefaultButton(QAbstractButton* b) {
    if (auto* old = qobject_cast<QPushButton*>(m_defaultButton.data()))
        old->setDefault(false);
    m_defaultButton = b;
    if (auto* pb = qobject_cast<QPushButton*>(b))
        pb->setDefault(true);
}

void TForm::setVisible(bool visible) {
    // The grids take their models before the window lays itself out and paints.
    if (visible && !isVisible()) {
        QueryModel::wakeGrids(this);
        // Tab leaves a memo as it leaves every other field: no window takes tab characters.
        for (QPlainTextEdit* memo : findChildren<QPlainTextEdit*>())
            memo->setTabChangesFocus(true);
        for (QTextEdit* memo : findChildren<QTextEdit*>())
            memo->setTabChangesFocus(true);
        FieldFit::keepReadOnly(this);
        OneLineFields::keep(this);
        // A modal window minimised would leave the program taking no input.
        TitleBar::offerMinMax(this, !m_noBorderIcons && !m_inModal);
    }
    QDialog::setVisible(visible);
    // Closed while the program was minimised: shown again, it must come up normally, not minimised
    // (which would take the program away again).
    if (!visible && (windowState() & Qt::WindowMinimized))
        NativeWindow::notMinimised(this);
    // QDialog makes the first button the default when none is declared; only a declared one
    // may look like it answers Enter. (A button with the focus still shows as the default while
    // it has it, and Enter presses it, as on the flyer's old desktop.)
    if (visible)
        for (QPushButton* pb : findChildren<QPushButton*>())
            if (pb->isDefault() && pb != m_defaultButton && !pb->hasFocus())
                pb->setDefault(false);
}

void TForm::setNoBorderIcons() {
    m_noBorderIcons = true;
    // A title bar with the caption; the Motif hints allow moving and nothing else. Minimise and
    // maximise go when the window is shown (TitleBar). Some window managers (openbox) keep a close
    // box on every window they frame: closing is refused (closeEvent).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void TForm::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange)
        return;
    // Shown modally, it goes and comes back with the program (Application::watchWindows).
    if (m_noBorderIcons && !m_inModal && (windowState() & Qt::WindowMinimized) && !app().minimized(this))
        setWindowState(windowState() & ~Qt::WindowMinimized);
}

void TForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The window stands over the window it was opened from: window managers do not minimise it on
    // its own, and take it along when they minimise that one (the program minimising itself).
    if ((m_noBorderIcons || m_inModal) && !e->spontaneous() && windowHandle()) {
        QWidget* owner = QApplication::activeWindow();
        if (!owner || owner == this)
            owner = app().MainForm();
        if (owner && owner != this && owner->isVisible() && owner->windowHandle())
            windowHandle()->setTransientParent(owner->windowHandle());
    }
    if (!e->spontaneous()) {
        guarded([this] { FormShow(); });
        FieldFit::showStarts(this);
    }
}

void TForm::closeEvent(QCloseEvent* e) {
    // The close box: one path for every way of closing; a window without border icons is left by
    // its own buttons only.
    e->ignore();
    if (!m_noBorderIcons)
        Close();
}

void TForm::keyPressEvent(QKeyEvent* e) {
    const bool plain = e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier;
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (!plain || (!enter && e->key() != Qt::Key_Escape)) {
        QDialog::keyPressEvent(e);
        return;
    }
    // Only the buttons the window declared answer Enter and Escape; QDialog would press the
    // first button it finds, or close the window.
    QAbstractButton* b = enter ? m_defaultButton.data() : m_cancelButton.data();
    if (b && b->isVisible() && b->isEnabled())
        b->click();
    e->accept();
}

bool TForm::event(QEvent* e) {
    const bool handled = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate)
        guarded([this] { FormActivate(); });
    return handled;
}
