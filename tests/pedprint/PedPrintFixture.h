/*
 * Builds a small loft and the windows that print its pedigrees, and gives tests ways to read back
 * what those windows show. The constructor writes the birds and the owner's details, creates the
 * forms and then shows one bird, so the register and pedigree forms must exist before that first
 * show. From there a test changes bird with showPedigree, presses buttons on the style window and
 * compares captions, marks and previews. The forms are made through the application; the fixture
 * keeps plain pointers and does not delete them.
 */
#pragma once
#include "Application.h"
#include "PedigreeLayouts.h"
#include "PedigreeLoft.h"
#include "PedigreeRing.h"
#include "PrintCapture.h"
#include "Report.h"
#include "ReportLabel.h"
#include "TEditPigeon.h"
#include "TPDJButton.h"
#include "TPedPrint.h"
#include "TPedigree.h"
#include "TPicViewer.h"
#include "Transaction.h"
#include "UiSession.h"

#include <QLabel>

// The pedigree window over a small family, the style window and the four painting layouts, as the
// start-up makes them. Rooted at GB-20-1 (a cock) with sire GB-18-10 and dam GB-18-11.
class PedPrintTest : public UiTest {
protected:
    PedPrintTest() {
        {
            // The inner block ends the transaction before a form is created, so the forms start on
            // committed rows.
            Transaction t(loft.db);
            loft.addBird("GB", "20", "1",
                         {{"sex", "C"}, {"color", "BB"}, {"strain", "WOODS"}, {"birdname", "ROOT"},
                          {"breeder", "Smit"}, {"notesped", "root note"}, {"sire", "GB-18-10"},
                          {"dam", "GB-18-11"}, {"status", "1"}});
            // The sire line runs on through GB-16-1 and GB-14-1 to GB-12-1, which fills generation
            // 5. GB-14-2 and GB-12-2 are named as parents without a row of their own.
            loft.addBird("GB", "18", "10",
                         {{"sex", "C"}, {"color", "BC"}, {"birdname", "BIG SIRE"}, {"notesped", "sire note"},
                          {"sire", "GB-16-1"}, {"dam", "--"}, {"status", "1"}});
            loft.addBird("GB", "18", "11", {{"sex", "H"}, {"color", "RC"}, {"sire", "--"}, {"dam", "--"}});
            loft.addBird("GB", "16", "1",
                         {{"sex", "C"}, {"color", "CHEQUER"}, {"sire", "GB-14-1"}, {"dam", "GB-14-2"}});
            loft.addBird("GB", "14", "1", {{"sex", "C"}, {"color", "BB"}, {"sire", "GB-12-1"}, {"dam", "GB-12-2"}});
            loft.addBird("GB", "12", "1", {{"color", "BLUE BAR"}, {"shortpednotes", "fifth"}});
            // A second root with no ancestors, so a switch to it visibly changes what a layout
            // holds.
            loft.addBird("GB", "20", "2", {{"sex", "H"}, {"color", "MEA"}, {"sire", "--"}, {"dam", "--"}, {"status", "1"}});
            loft.db.ExecSQL("update params set NAME = 'Ann', LOFTNAME = 'Top Loft', ADDRESS1 = 'One St', "
                            "ADDRESS2 = 'Town'");
            t.Commit();
        }
        reg = app().CreateForm<TEditPigeon>("EditPigeon", loft.db);
        app().CreateForm<TPicViewer>("PicViewer");
        ped = app().CreateForm<TPedigree>("Pedigree", loft.db);
        paintA = app().CreateForm<TPrintPed5GenNew>("PrintPed5GenNew");
        paintB = app().CreateForm<TPrintPed5GenBNew>("PrintPed5GenBNew");
        paintC = app().CreateForm<TPrintPed5GenCNew>("PrintPed5GenCNew");
        paintD = app().CreateForm<TPrintPed5GenDNew>("PrintPed5GenDNew");
        pp = app().CreateForm<TPedPrint>("PedPrint", loft.db);
        showPedigree("GB-20-1");
    }

    void showPedigree(const QString& ring) {
        reg->CurrentRing = ring;
        ped->FormShow();
    }

    static QString caption(PedigreeLayout* l, const QString& label) {
        return l->report().control<ReportLabel>(label).caption;
    }
    // Every caption of a layout, in control order.
    static QStringList captions(PedigreeLayout* l) {
        QStringList out;
        // Controls that are not labels fail the cast and are skipped. Two lists are equal only
        // when the labels agree in number, order and text.
        for (const auto& band : l->report().bands())
            for (const auto& c : band->controls())
                if (auto* label = dynamic_cast<const ReportLabel*>(c.get()))
                    out << label->caption;
        return out;
    }

    // The style codes whose button is red with a white caption, and the visible previews.
    QList<int> marked() const {
        QList<int> out;
        // TColor keeps red in its low byte. Codes come out in the order of this list, not by
        // number.
        for (int code : {10, 11, 12, 13, 14, 15, 1, 2, 6, 9, 7, 4})
            if (pp->styleButton(code)->faceColor() == TColor(0x0000FF) &&
                pp->styleButton(code)->palette().color(QPalette::ButtonText) == Qt::white)
                out << code;
        return out;
    }
    QStringList visiblePreviews() const {
        QStringList out;
        // isHidden reports the preview's own state even while the window is closed; isVisible
        // would then be false for every preview.
        for (int code : {10, 11, 12, 13, 14, 15, 1, 2, 6, 9, 7, 4})
            if (!pp->preview(code)->isHidden())
                out << pp->preview(code)->objectName();
        return out;
    }

    PedigreeLoft loft;
    PrintCapture capture;
    TEditPigeon* reg = nullptr;
    TPedigree* ped = nullptr;
    PedigreeLayout *paintA = nullptr, *paintB = nullptr, *paintC = nullptr, *paintD = nullptr;
    TPedPrint* pp = nullptr;
};
