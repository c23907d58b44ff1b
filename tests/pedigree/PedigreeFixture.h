#pragma once
#include "Application.h"
#include "PedigreeCell.h"
#include "PedigreeEdit.h"
#include "PedigreeLoft.h"
#include "PedigreeMemo.h"
#include "PedigreeRing.h"
#include "TEditPigeon.h"
#include "TPDJButton.h"
#include "TPedigree.h"
#include "TPicViewer.h"
#include "Transaction.h"
#include "TselHighlight.h"
#include "UiSession.h"

#include <QPushButton>

// The family most tests read, rooted at GB-20-1 (positions as in PedigreeTree):
//
//   1 GB-20-1     sex "U", picture on file
//   2 GB-18-10    named, bred by O'Neill, two-line note, sex "H" in a sire's place, picture "c:\"
//   3 GB-18-11    empty colour, empty note, picture missing
//   4 GB"24-16-20 a quote in its prefix, picture on file
//   5 GB-16-21    dam NULL, picture NULL
//   6 --          never entered
//   7 NL-15-7     not in BIRDS (generation 3)
//   8 NL-14-40    found in generation 4, parents NL-12-1 and NL-12-2
//   9 XX-99-99    not in BIRDS (generation 4)
//  10 GB-15-50    parents "--" and ""
//  11 (NULL)
//
// Besides: GB-20-2 (a stock bird whose sire ZZ-1-1 is not in BIRDS), SELF-1-1 (its own sire),
// a stray row with an empty ring, and birds of other statuses that the ring list leaves out.
class PedigreeTest : public UiTest {
protected:
    PedigreeTest() {
        addFamily();
        reg = app().CreateForm<TEditPigeon>("EditPigeon", loft.db);
        viewer = app().CreateForm<TPicViewer>("PicViewer");
        ped = app().CreateForm<TPedigree>("Pedigree", loft.db);
        high = app().CreateForm<TselHighlight>("selHighlight");
    }

    void addFamily() {
        Transaction t(loft.db); // one write to disk rather than one per bird
        const QString rootPic = loft.addPicture("C:\\pics\\root.png");
        const QString gsirePic = loft.addPicture("C:\\pics\\gsire.png");
        loft.addBird("GB", "20", "1",
                     {{"sex", "U"},
                      {"color", "BB"},
                      {"strain", "WOODS"},
                      {"birdname", "ROOT BIRD"},
                      {"notesped", "root note"},
                      {"picture1", rootPic},
                      {"sire", "GB-18-10"},
                      {"dam", "GB-18-11"},
                      {"status", "1"}});
        loft.addBird("GB", "18", "10",
                     {{"sex", "H"},
                      {"color", "BC"},
                      {"strain", "JANSSEN"},
                      {"birdname", "BIG SIRE"},
                      {"breeder", "O'Neill"},
                      {"notesped", "line a\r\nline b"},
                      {"picture1", "c:\\"},
                      {"sire", "GB\"24-16-20"},
                      {"dam", "GB-16-21"},
                      {"status", "2"}});
        loft.addBird("GB", "18", "11",
                     {{"sex", "H"},
                      {"color", ""},
                      {"notesped", ""},
                      {"picture1", "C:\\pics\\missing.jpg"},
                      {"sire", "--"},
                      {"dam", "NL-15-7"},
                      {"status", "4"}});
        loft.addBird("GB\"24", "16", "20",
                     {{"sex", "C"},
                      {"color", "RC"},
                      {"notesped", "q note"},
                      {"picture1", gsirePic},
                      {"sire", "NL-14-40"},
                      {"dam", "XX-99-99"},
                      {"status", "6"}});
        loft.addBird("GB", "16", "21",
                     {{"sex", "H"}, {"color", "MEA"}, {"sire", "GB-15-50"}, {"status", "0"}});
        loft.addBird("NL", "14", "40",
                     {{"birdname", "OLD NL"},
                      {"breeder", "Smit"},
                      {"notesped", ""},
                      {"color", "BB"},
                      {"strain", "NOT SHOWN"},
                      {"sire", "NL-12-1"},
                      {"dam", "NL-12-2"}});
        loft.addBird("GB", "15", "50", {{"notesped", "n50"}, {"sire", "--"}, {"dam", ""}});
        loft.addBird("GB", "20", "2",
                     {{"sex", "C"}, {"sire", "ZZ-1-1"}, {"dam", "GB-18-11"}, {"status", "2"}});
        loft.addBird("SELF", "1", "1",
                     {{"sex", "C"}, {"sire", "SELF-1-1"}, {"dam", "SELF-1-1"}, {"status", "1"}});
        // A stray row with an empty ring must never stand for an unknown parent.
        loft.addBird("", "", "", {{"birdname", "STRAY"}, {"sire", "EVIL-1-1"}, {"status", "1"}});
        t.Commit();
    }

    // The show step as the register starts it: CurrentRing set, the window shown.
    void showWith(const QString& currentRing) {
        reg->CurrentRing = currentRing;
        ped->FormShow();
    }

    PedigreeCell* cellNamed(const QString& name) {
        if (name == "Edit17")
            return ped->Edit17;
        if (name == "Edit18")
            return ped->Edit18;
        if (name == "Memo1")
            return ped->Memo1;
        for (int k = PedigreeTree::FirstPosition; k <= PedigreeTree::LastPosition; ++k)
            if (PedigreeTree::cellName(k) == name)
                return ped->cell(k);
        ADD_FAILURE() << "no cell " << name.toStdString();
        return nullptr;
    }

    // The 34 controls that carry a colour, by name.
    static QStringList colouredCells() {
        QStringList names{"Edit17", "Edit18", "Memo1"};
        for (int k = PedigreeTree::FirstPosition; k <= PedigreeTree::LastPosition; ++k)
            names << PedigreeTree::cellName(k);
        return names;
    }

    PedigreeLoft loft;
    TEditPigeon* reg = nullptr;
    TPicViewer* viewer = nullptr;
    TPedigree* ped = nullptr;
    TselHighlight* high = nullptr;
};
