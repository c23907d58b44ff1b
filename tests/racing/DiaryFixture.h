#pragma once
#include "Application.h"
#include "Connection.h"
#include "PrintCapture.h"
#include "Query.h"
#include "RacingLoft.h"
#include "Regional.h"
#include "TMedDiaryfrm.h"
#include "TSSheet.h"
#include "TTrainingfrm.h"
#include "UiSession.h"
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

// A loft at the current layout with a diary of two seasons, the spreadsheet stand-in and both diary windows,
// made as the start-up makes them. Today is 9 May 2026.
//
// TRAINING, season 2025: 100 (1 April, Goulburn, 20 birds, 1 lost), 100 (8 April, Yass, 18, 0),
// 50 (20 March, O'Neill, 22, 2); season 2026: 30 (1 May, Marulan, 10, 0).
// medication, season 2025: Worming (10 February), Canker tablets (1 March); 2026: Vitamins (1 April).
class DiaryTest : public UiTest {
protected:
    void SetUp() override {
        Clock::setNow(QDateTime(QDate(2026, 5, 9), QTime(10, 0)));
        db.ExecSQL("INSERT INTO TRAINING (season, traindate, point, distance, number, lost, notes) VALUES "
                   "('2025', '2025-04-01', 'Goulburn', 100, 20, 1, 'windy'),"
                   "('2025', '2025-04-08', 'Yass', 100, 18, 0, NULL),"
                   "('2025', '2025-03-20', 'O''Neill', 50, 22, 2, 'first toss'),"
                   "('2026', '2026-05-01', 'Marulan', 30, 10, 0, NULL)");
        db.ExecSQL("INSERT INTO medication (season, medication, meddate, notes) VALUES "
                   "('2025', 'Canker tablets', '2025-03-01', 'all birds'),"
                   "('2025', 'Worming', '2025-02-10', NULL),"
                   "('2026', 'Vitamins', '2026-04-01', NULL)");
        sheet = app().CreateForm<TSSheet>("SSheet", db);
        sheet->Edit1->setText("2025");
        sheet->PlannerDay = QDate(2025, 10, 5);
        training = app().CreateForm<TTrainingfrm>("Trainingfrm", db);
        medication = app().CreateForm<TMedDiaryfrm>("MedDiaryfrm", db);
    }
    void TearDown() override {
        UiTest::TearDown(); // windows first: they hold queries on db
        Clock::setNow({});
    }

    // One column of a statement's rows, as texts ("" for NULL).
    QStringList values(const QString& sql, const QVariantList& params = {}) {
        Query q(db);
        q.setSQL(sql);
        q.setParams(params);
        q.Open();
        QStringList out;
        for (; !q.Eof(); q.Next())
            out << q.Fields(0).AsString();
        return out;
    }
    QString value(const QString& sql, const QVariantList& params = {}) {
        return values(sql, params).value(0);
    }
    QStringList tosses() {
        return values(
            "SELECT season || ' ' || ifnull(traindate, '-') || ' ' || ifnull(point, '-') || ' ' || "
            "ifnull(distance, '-') || ' ' || ifnull(number, '-') || ' ' || ifnull(lost, '-') || ' ' || "
            "ifnull(notes, '-') FROM TRAINING ORDER BY ID");
    }
    QStringList medications() {
        return values(
            "SELECT ifnull(season, '-') || ' ' || ifnull(meddate, '-') || ' ' || ifnull(medication, '-') || "
            "' ' || ifnull(notes, '-') FROM medication ORDER BY xkey");
    }

    // Shows the windows as a shown window (not modal), from the spreadsheet's details button.
    void showTrainingFromDetails() {
        training->FromSheet = true;
        training->show();
        training->activateWindow();
        QApplication::processEvents();
    }
    void showMedicationFromDetails() {
        medication->FromSheet = true;
        medication->show();
        medication->activateWindow();
        QApplication::processEvents();
    }

    RacingLoft loft; // the spreadsheet reloads after the planner entries: it reads the races too
    Connection& db = loft.db;
    PrintCapture printed;
    TSSheet* sheet = nullptr;
    TTrainingfrm* training = nullptr;
    TMedDiaryfrm* medication = nullptr;
};
