#include "Application.h"
#include "StartedWindows.h"
#include "TAboutBox.h"
#include "TempRoot.h"
#include "UiSession.h"
#include "WindowOrder.h"
#include <QApplication>
#include <QFontInfo>
#include <QWidget>

namespace {

// The windows were measured in named faces. A face asked for by a desktop's name for one ("Sans
// Serif", "MS Sans Serif") is whatever fonts the flyer has installed, so captions laid out in
// the one can be cut in the other: every text of every window is drawn in the face it names.
TEST(WindowFace, EveryWindowDrawsTheFaceItNames) {
    UiSession ui;
    TempRoot root;
    ui.dialogs->setScreen(640, 480);
    makeWindowsOverFourLofts(root);
    for (const WindowOrder::Row& row : WindowOrder::rows()) {
        TForm* window = row.make ? app().findForm(QString::fromLatin1(row.formVariable)) : nullptr;
        if (!window)
            continue;
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (const QWidget* w : widgets) {
            const QString asked = w->font().family(), drawn = QFontInfo(w->font()).family();
            EXPECT_EQ(drawn, asked) << row.formVariable << ' ' << w->objectName().toStdString() << " ("
                                    << w->metaObject()->className() << ')';
        }
    }
}

// The style window's captions in the register's face.
TEST(WindowFace, PedigreeStyleInTheRegistersFace) {
    UiSession ui;
    TempRoot root;
    makeWindowsOverFourLofts(root);
    const QString face = app().form(QStringLiteral("EditPigeon"))->font().family();
    EXPECT_EQ(face, QApplication::font().family());
    const TForm* style = app().form(QStringLiteral("PedPrint"));
    for (const char* name : {"PDJButton1", "Label1", "Label3"}) {
        const QWidget* caption = style->findChild<QWidget*>(QLatin1String(name));
        ASSERT_TRUE(caption) << name;
        EXPECT_EQ(caption->font().family(), face) << name;
    }
}

} // namespace
