#pragma once
#include "PedigreeCell.h"
#include <QComboBox>

// The bird's ring box of the pedigree window: an editable combo whose typed text is turned to
// upper case and completed in place from its sorted list (the first listed ring that starts with
// what was typed; the completed part stays selected, so the next key replaces it).
//
// edited() follows every change of the text by the flyer (a typed or deleted character, after the
// completion; a ring picked from the list); exited() follows the focus moving from the box to
// another control of the window. Text set by the program (setRingText, setRings) reports nothing.
class PedigreeRing : public QComboBox, public PedigreeCell {
    Q_OBJECT
public:
    explicit PedigreeRing(QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    QString Text() const override { return currentText(); }

    // Replaces the list with rings (sorted here, without regard to case); the text stays as it is.
    void setRings(QStringList rings);
    QStringList rings() const { return m_rings; }
    void setRingText(const QString& text);

signals:
    void edited();
    void exited();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void textTyped(const QString& text);
    // The first listed ring starting with typed (without regard to case); empty when none.
    QString completion(const QString& typed) const;

    QStringList m_rings;
    bool m_deleting = false;
    // The text as last typed, picked or set; a list activation that leaves it so is no edit.
    QString m_shown;
};
