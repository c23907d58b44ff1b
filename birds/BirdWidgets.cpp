/*
 * Adds small behaviours to Qt controls and reconciles the typed text of combo boxes with their
 * lists. Validators and event filters get the control as parent, so Qt deletes them with it and
 * callers keep no pointer. Call makeEditable on a combo box before setUpperCase, which does
 * nothing without a line edit.
 */
#include "BirdWidgets.h"

#include "Guarded.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QValidator>

namespace BirdWidgets {

namespace {

class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

class ExitFilter : public QObject {
public:
    ExitFilter(QWidget* w, std::function<void()> handler) : QObject(w), m_handler(std::move(handler)) {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        // Another window coming to the front (a message box, a dialog) is no exit from the control.
        if (e->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                guarded(m_handler);
        }
        return false;
    }

private:
    std::function<void()> m_handler;
};

} // namespace

void setUpperCase(QLineEdit* edit) {
    edit->setValidator(new UpperCaseValidator(edit));
}

void setUpperCase(QComboBox* combo) {
    if (combo->lineEdit())
        combo->lineEdit()->setValidator(new UpperCaseValidator(combo));
}

void onExit(QWidget* w, std::function<void()> handler) {
    new ExitFilter(w, std::move(handler));
}

namespace {

class DoubleClickFilter : public QObject {
public:
    DoubleClickFilter(QWidget* w, std::function<void()> handler) : QObject(w), m_handler(std::move(handler)) {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonDblClick) {
            guarded(m_handler);
            // Stops the event here, so the control's own double-click action does not run.
            return true;
        }
        return false;
    }

private:
    std::function<void()> m_handler;
};

} // namespace

void onDoubleClick(QWidget* w, std::function<void()> handler) {
    new DoubleClickFilter(w, std::move(handler));
}

void addSorted(QComboBox* combo, const QString& text, int fixed) {
    int at = fixed;
    // Items before fixed are not compared, so they stay on top; the rest must already be sorted.
    // Adding Grizzle to ALL, Blue, Red with fixed 1 passes Blue and lands at 2.
    while (at < combo->count() && QString::compare(combo->itemText(at), text, Qt::CaseInsensitive) <= 0)
        ++at;
    combo->insertItem(at, text);
}

int itemIndex(const QComboBox* combo) {
    const int i = combo->currentIndex();
    // Typing need not move currentIndex, so it counts only while its item matches the text;
    // otherwise the lookup ignores case and gives -1 for no match.
    if (!combo->isEditable() || (i >= 0 && combo->itemText(i) == combo->currentText()))
        return i;
    return combo->findText(combo->currentText(), Qt::MatchFixedString);
}

void makeEditable(QComboBox* combo) {
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
}

void showValue(QComboBox* combo, const QString& text) {
    combo->setCurrentIndex(combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    // Comes after the index, because changing the index rewrites the edit text; a value missing
    // from the list is still shown.
    combo->setEditText(text);
    if (QLineEdit* e = combo->lineEdit())
        e->setCursorPosition(0);
}

void showValue(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    edit->setCursorPosition(0);
}

QStringList items(const QComboBox* combo) {
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

} // namespace BirdWidgets
