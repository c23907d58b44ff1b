#pragma once
#include "PedPrintFixture.h"
#include "PedigreeSnapshot.h"
#include "PedigreeSource.h"
#include "Query.h"

#include <QMap>

// A seven-generation family for the classic layouts, rooted at NL-24-1: the bird at position p (as in
// PedigreeTree, 1 the bird, 2p the sire and 2p + 1 the dam of p) rings NL-24-p, is named Np, with
// notes "note p" and short notes "short p", colour BB, a cock at even positions and a hen at odd ones.
// The exceptions each test a rule:
//   2  S    breeder Smit, name SIRE, notes "sire note"       3  D   no name, no breeder, empty notes
//   4  SS   breeder Jones, no name                           5  SD  no colour
//   6  DS   its dam NL-95-13 is no bird (so 26, 27 empty)    7  DD  its sire "--" (so 28, 29 empty)
//   8  SSS  breeder Brown                                    10 SDS rings NL"24-24-10, named O'Neill
//   11 SDD  its sire NL-94-22 is no bird                     15 DDD its dam NL-92-31 is no bird
//   16, 17, 18 colours CHEQUER, BLUE BAR, RED                19 no colour and no name
//   23 its sire "--"                                         24 its sire NL-93-48 is no bird
//   32 rings NL"24-24-32, named O'Neill
// and a stray row with an empty ring whose parents are STRAY-1 and STRAY-2.
class ClassicPedigreeTest : public PedPrintTest {
protected:
    ClassicPedigreeTest() {
        Transaction t(loft.db);
        for (int p = 1; p <= 127; ++p) {
            if (ringOf(p).startsWith("NL-9") || ringOf(p) == "--")
                continue;
            QMap<QString, QVariant> c{{"sex", p % 2 == 0 || p == 1 ? "C" : "H"},
                                      {"color", "BB"},
                                      {"birdname", QStringLiteral("N%1").arg(p)},
                                      {"notesped", QStringLiteral("note %1").arg(p)},
                                      {"shortpednotes", QStringLiteral("short %1").arg(p)},
                                      {"sire", p < 64 ? ringOf(2 * p) : "--"},
                                      {"dam", p < 64 ? ringOf(2 * p + 1) : "--"}};
            switch (p) {
            case 1: c["strain"] = "WOODS", c["notesped"] = "root note", c["status"] = "1"; break;
            case 2: c["breeder"] = "Smit", c["birdname"] = "SIRE", c["notesped"] = "sire note"; break;
            case 3: c.remove("birdname"), c["notesped"] = ""; break;
            case 4: c["breeder"] = "Jones", c.remove("birdname"); break;
            case 5: c.remove("color"); break;
            case 8: c["breeder"] = "Brown"; break;
            case 10:
            case 32: c["birdname"] = "O'Neill"; break;
            case 16: c["color"] = "CHEQUER"; break;
            case 17: c["color"] = "BLUE BAR"; break;
            case 18: c["color"] = "RED"; break;
            case 19: c.remove("color"), c.remove("birdname"); break;
            default: break;
            }
            const QStringList parts = ringOf(p).split('-');
            loft.addBird(parts[0], parts[1], parts[2], c);
        }
        loft.addBird("", "", "", {{"sire", "STRAY-1"}, {"dam", "STRAY-2"}});
        t.Commit();
        layout2A = app().CreateForm<TPrintPedigree2A>("QuickReport62");
        layout3A = app().CreateForm<TPrintPedigree3A>("PrintPedigree3A");
        layout7A = app().CreateForm<TPrintPed7A>("PrintPed7A");
        bareBones = app().CreateForm<TPedBBonesA>("PedBBonesA");
        showPedigree("NL-24-1");
    }

    // The ring the family gives position p (as its child's row stores it).
    static QString ringOf(int p) {
        static const QMap<int, QString> special{{10, "NL\"24-24-10"}, {32, "NL\"24-24-32"}, {13, "NL-95-13"},
                                                {14, "--"},           {22, "NL-94-22"},     {31, "NL-92-31"},
                                                {46, "--"},           {48, "NL-93-48"}};
        return special.value(p, QStringLiteral("NL-24-%1").arg(p));
    }

    PedigreeSnapshot snapshot() const { return PedigreeSnapshot::of(*ped); }

    // The loft through a query, counting the birds asked for; the call numbered failAt throws.
    PedigreeSource countedLoft(int failAt = 0) {
        PedigreeSource real = PedigreeSource::of(*query);
        PedigreeSource counted = real;
        counted.bird = [this, real, failAt](const QString& ring) {
            if (++lookups == failAt)
                throw CorvaneError("disk I/O error");
            return real.bird(ring);
        };
        return counted;
    }

    std::unique_ptr<Query> query = std::make_unique<Query>(loft.db);
    int lookups = 0;
    PedigreeLayout *layout2A = nullptr, *layout3A = nullptr, *layout7A = nullptr, *bareBones = nullptr;
};
