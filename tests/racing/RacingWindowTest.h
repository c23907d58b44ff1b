#pragma once
#include "Application.h"
#include "Query.h"
#include "RacingLoft.h"
#include "Regional.h"
#include "TAddRace.h"
#include "TEditAlign.h"
#include "TMainFormBase.h"
#include "TPDJButton.h"
#include "TRaces.h"
#include "TracepoolSel.h"
#include "UiSession.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <functional>

// The racing windows on a test loft, made as the start-up makes them (the main window first, for
// CurrentLoft), with today pinned to 15/05/2024.
class RacingWindowTest : public UiTest {
protected:
    void SetUp() override {
        Clock::setNow(QDateTime(QDate(2024, 5, 15), QTime(10, 0)));
        main = app().CreateForm<TMainFormBase>("mainform");
        pools = app().CreateForm<TracepoolSel>("racepoolSel");
        addRace = app().CreateForm<TAddRace>("AddRace", loft.db);
        races = app().CreateForm<TRaces>("Races", loft.db);
    }
    void TearDown() override {
        UiTest::TearDown();
        Clock::setNow({});
    }

    // Shows form modally; user plays the flyer while it is shown. Returns the modal result (mrOk
    // unless the window set its own).
    template <class T> int play(T* form, std::function<void(T&)> user) {
        dialogs->expectForm<T>(std::move(user), mrOk);
        return form->ShowModal();
    }
    // A click on a cell, as the grid reports it: the row becomes current, then the click.
    static void click(QTableView* grid, int row, int column) {
        const QModelIndex cell = grid->model()->index(row, column);
        grid->setCurrentIndex(cell);
        emit grid->clicked(cell);
    }
    // The row of the grid's query whose column holds value.
    static int rowOf(QTableView* grid, const QString& title, const QString& value) {
        auto* m = grid->model();
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString().compare(title, Qt::CaseInsensitive) == 0)
                for (int r = 0; r < m->rowCount(); ++r)
                    if (m->index(r, c).data().toString() == value)
                        return r;
        return -1;
    }

    RacingLoft loft;
    TMainFormBase* main = nullptr;
    TracepoolSel* pools = nullptr;
    TAddRace* addRace = nullptr;
    TRaces* races = nullptr;
};
