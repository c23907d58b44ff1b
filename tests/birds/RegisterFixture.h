#pragma once
#include "Application.h"
#include "BirdLoft.h"
#include "TEditPigeon.h"
#include "TNewColor.h"
#include "Tbirdlist.h"
#include "Tfilter.h"
#include "UiSession.h"

#include <QLineEdit>
#include <functional>

// Finds a bird as the flyer does: prefix, year and number typed into the Find edits, each left in turn.
inline void find(TEditPigeon& f, const QString& p, const QString& y, const QString& n) {
    f.Edit2->setText(p);
    f.Edit2Exit();
    f.Edit3->setText(y);
    f.Edit3Exit();
    f.Edit4->setText(n);
    f.Edit4Exit();
}

// The register's four windows on a test loft, created as the start-up creates them.
class RegisterTest : public UiTest {
protected:
    RegisterTest() {
        reg = app().CreateForm<TEditPigeon>("EditPigeon", loft.db);
        colours = app().CreateForm<TNewColor>("NewColor", loft.db);
        filter = app().CreateForm<Tfilter>("filter", loft.db);
        picker = app().CreateForm<Tbirdlist>("birdlist", loft.db);
    }

    // Shows the register modally; user plays the flyer while it is shown.
    void showRegister(const std::function<void(TEditPigeon&)>& user) {
        dialogs->expectForm<TEditPigeon>(user);
        reg->ShowModal();
    }

    BirdLoft loft;
    TEditPigeon* reg = nullptr;
    TNewColor* colours = nullptr;
    Tfilter* filter = nullptr;
    Tbirdlist* picker = nullptr;
};
