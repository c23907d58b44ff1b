#pragma once
#include "Application.h"
#include "PedigreeCell.h"
#include "PedigreeLoft.h"
#include "PedigreeRing.h"
#include "PedigreeTree.h"
#include "Query.h"
#include "Regional.h"
#include "TEditPigeon.h"
#include "TPDJButton.h"
#include "TPedAddBird.h"
#include "TPedigree.h"
#include "Tbirdlist.h"
#include "UiSession.h"

#include <QComboBox>
#include <QLineEdit>
#include <functional>

// The windows of pedigree editing on an empty loft at the current layout: the register (which
// holds PickSex and CurrentRing), the bird picker, the pedigree window and its bird dialog.
class PedEditTest : public UiTest {
protected:
    PedEditTest() {
        reg = app().CreateForm<TEditPigeon>("EditPigeon", loft.db);
        picker = app().CreateForm<Tbirdlist>("birdlist", loft.db);
        ped = app().CreateForm<TPedigree>("Pedigree", loft.db);
        dlg = app().CreateForm<TPedAddBird>("PedAddBird", loft.db);
        Clock::setNow(QDateTime(QDate(2024, 5, 1), QTime(12, 0)));
    }
    ~PedEditTest() override { Clock::setNow({}); }

    // The pedigree window shown for ring, as the register opens it.
    void showPedigree(const QString& ring) {
        reg->CurrentRing = ring;
        ped->FormShow();
    }

    // The bird dialog as its caller shows it: the ring preset, then played by user.
    void showDialog(const QString& prefix, const QString& year, const QString& number,
                    const std::function<void(TPedAddBird&)>& user) {
        dlg->Prefix->setText(prefix);
        dlg->RingYear->setText(year);
        dlg->RingNo->setText(number);
        dlg->Cancelled = false;
        dialogs->expectForm<TPedAddBird>(user);
        dlg->ShowModal();
    }

    // One column of the first bird of a ring ("<no bird>" when there is none, "<null>" for NULL).
    QString birdValue(const QString& prefix, const QString& year, const QString& number,
                      const QString& column) {
        Query q(loft.db);
        q.setSQL("select " + column + " from birds where prefix = ? and ringyear = ? and number = ?");
        q.setParams({prefix, year, number});
        q.Open();
        if (q.IsEmpty())
            return "<no bird>";
        return q.Fields(0).IsNull() ? QString("<null>") : q.Fields(0).AsString();
    }
    QString birdValue(const QString& ring, const QString& column) {
        const auto p = PedigreeTree::splitRing(ring);
        return birdValue(p.prefix, p.ringYear, p.number, column);
    }

    int count(const QString& sql, const QVariantList& params = {}) {
        Query q(loft.db);
        q.setSQL(sql);
        q.setParams(params);
        q.Open();
        return q.Fields(0).AsInteger();
    }

    // The rows of a spreadsheet table for a ring, "season|Lost|color|sex|sire|dam" each, by season.
    QStringList sheetRows(const QString& table, const QString& bird) {
        Query q(loft.db);
        q.setSQL("select season, Lost, color, sex, sire, dam from " + table +
                 " where bird = ? collate binary order by season");
        q.setParams({bird});
        q.Open();
        QStringList rows;
        for (; !q.Eof(); q.Next()) {
            QStringList cols;
            for (int i = 0; i < 6; ++i)
                cols << (q.Fields(i).IsNull() ? QString("<null>") : q.Fields(i).AsString());
            rows << cols.join('|');
        }
        return rows;
    }

    void addSheetRow(const QString& table, const QString& bird, const QString& season,
                     const QVariant& lost = {}, const QString& color = {}, const QString& sex = {}) {
        auto orNull = [](const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); };
        loft.db.ExecSQL("insert into " + table + " (bird, season, Lost, color, sex) values (?, ?, ?, ?, ?)",
                        {bird, season, lost, orNull(color), orNull(sex)});
    }

    // Every row of every table, as text, for before/after comparisons.
    QString dump() {
        Query tables(loft.db);
        tables.setSQL("select name from sqlite_master where type = 'table' order by name");
        tables.Open();
        QString out;
        for (; !tables.Eof(); tables.Next()) {
            const QString name = tables.Fields(0).AsString();
            Query rows(loft.db);
            rows.setSQL("select * from \"" + name + "\" order by rowid");
            rows.Open();
            out += name + "\n";
            for (; !rows.Eof(); rows.Next()) {
                QStringList cols;
                for (int i = 0; i < rows.FieldCount(); ++i)
                    cols << (rows.Fields(i).IsNull() ? QString("<null>") : rows.Fields(i).AsString());
                out += cols.join('|') + "\n";
            }
        }
        return out;
    }

    PedigreeLoft loft;
    TEditPigeon* reg = nullptr;
    Tbirdlist* picker = nullptr;
    TPedigree* ped = nullptr;
    TPedAddBird* dlg = nullptr;
};
