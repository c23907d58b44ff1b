#include "SeasonStep.h"
#include "Regional.h"
#include <QLineEdit>
#include <QPushButton>

void SeasonStep(QLineEdit* season, int step, const std::function<void()>& reload) {
    const int year = Regional::strToInt(season->text());
    // Held wider than int so the largest season steps to its decimal successor, not a wrap.
    season->setText(QString::number(qint64(year) + step));
    if (reload)
        reload();
}

QPushButton* SeasonStepButton(QWidget* parent, const QString& name, const QString& caption,
                              const QRect& geometry) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    return b;
}
