#pragma once
#include <QString>
#include <optional>

class UpgradeContext;

// Step 3.00 of the upgrade: turns a loft of the oldest layouts (the shipped template, or a loft whose
// duplicate rings sent it back to "2") into the layout of "3.00". Thirty sub-steps, each of which
// first looks whether its work is already there, so a loft that went through some of them before
// passes through with only the missing parts done. Each sub-step is all or nothing: a failure in it
// undoes it and keeps those before it.
class UpgradeTo300 {
public:
    explicit UpgradeTo300(UpgradeContext& ctx) : m_ctx(ctx) {}

    // Runs the thirty sub-steps and writes "3.00". Throws CorvaneError at the first unguarded
    // failure, after rolling back the sub-step under way.
    void run();

private:
    void raceGroupColumn();           // 1
    void entrySheetWorkTable();       // 2
    void raceGroups();                // 3
    void unpackRaceEntries();         // 4
    void racingSpreadsheet();         // 5
    void entrySheetCode();            // 6
    void entrySheetOrder();           // 7
    void password();                  // 8
    void picturePaths();              // 9
    void firstSeeding();              // 10
    void statusNames();               // 11
    void raceCalendar();              // 12
    void entryKeys();                 // 13
    void placings();                  // 14
    void pools();                     // 15
    void raceColumnsWithoutReaders(); // 16
    void workTablePools();            // 17
    void velocity();                  // 18
    void newerStatusNames();          // 19
    void arrivalSpreadsheet();        // 20
    void raceGroupsInSheets();        // 21
    void pool11();                    // 22
    void breeder();                   // 23
    void sheetColourAndSex();         // 24
    void phone();                     // 25
    void morePicturePaths();          // 26
    void files();                     // 27
    void statusNotes();               // 28
    void namesAndPedigreeNotes();     // 29

    bool oldestLayout();
    void makeRaceCalendar(const QString& raceNo);
    void statusNotesAtOnce();
    void makeStatusNotes();
    void addReferenceStatus();

    // Seeds a 2006 row of sheet for every racing bird that has none; with team, the row takes the
    // bird's race group.
    void seed2006Rows(const QString& sheet, bool withTeam);

    UpgradeContext& m_ctx;
    // The loft entered in the oldest layout: its tables are made once with their final columns
    // (UpgradeContext::finalLayoutsAtOnce).
    bool m_finalLayouts = false;
    // The ring ("prefix year number") of the bird at which the status-note pass stopped.
    std::optional<QString> m_failingBird;
};
