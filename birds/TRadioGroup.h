#pragma once
#include <QGroupBox>
#include <QStringList>

class QAbstractButton;
class QButtonGroup;

// A captioned group of radio buttons read by item index. clicked() reports the flyer's clicks
// only; setItemIndex from code reports nothing.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    int ItemIndex() const;
    void setItemIndex(int index);
    int count() const;
    // The radio button of item index (for tests and layout).
    QAbstractButton* button(int index) const;

signals:
    void clicked();

private:
    QButtonGroup* m_group;
};
