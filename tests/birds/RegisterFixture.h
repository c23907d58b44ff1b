#pragma once
#include "Application.h"
#include "BirdLoft.h"
#include "TEditPigeon.h"
#include "TNewColor.h"
#include "Tbirdlist.h"
#include "Tfilter.h"
#include "UiSession.h"

#include <functional>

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
