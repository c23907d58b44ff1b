#include "WorkAreaPlacement.h"
#include "Dialogs.h"
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// How far a window's frame must move along one axis to lie within the area's extent; one longer
// than the area keeps its start (the title bar) in it.
int into(int start, int length, int areaStart, int areaLength) {
    if (start < areaStart)
        return areaStart - start;
    if (length > areaLength)
        return 0;
    const int over = start + length - (areaStart + areaLength);
    return over > 0 ? -over : 0;
}

// Places its window the first time it is framed after each show.
class Placer : public QObject {
public:
    explicit Placer(QWidget* window) : QObject(window), m_window(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != m_window)
            return false;
        if (e->type() == QEvent::Show && !e->spontaneous())
            m_placing = true;
        else if (m_placing && (e->type() == QEvent::Move || e->type() == QEvent::Resize ||
                               e->type() == QEvent::WindowActivate))
            m_placing = !WorkAreaPlacement::place(m_window);
        return false;
    }

private:
    QWidget* m_window;
    bool m_placing = false;
};

} // namespace

bool WorkAreaPlacement::place(QWidget* window) {
    const QWindow* native = window->windowHandle();
    if (!native || native->frameMargins().isNull())
        return false;
    const QRect frame = window->frameGeometry(), area = Dialogs::instance().workArea();
    const QPoint by(into(frame.x(), frame.width(), area.x(), area.width()),
                    into(frame.y(), frame.height(), area.y(), area.height()));
    if (!by.isNull())
        window->move(window->pos() + by);
    return true;
}

void WorkAreaPlacement::keep(QWidget* window) {
    new Placer(window);
}
