#pragma once
#include "Connection.h"
#include "EntrySheetCommandLine.h"
#include "EntrySheetLayouts.h"
#include "Query.h"
#include "TForm.h"
#include <QStringList>

namespace ESheet {

// The one window of CORVANES (the main program has a Tmainform of its own, hence the namespace):
// empty while the job runs. Its first activation runs the whole job
// (FormActivate): read the four words, open the loft, prepare the race's entries, print the sheet of
// the code, and end the program. The job runs once per start; an error shows one message and ends
// the program with exit code 1.
class Tmainform : public TForm {
    Q_OBJECT
public:
    // arguments: the program's arguments after its own path.
    explicit Tmainform(const QStringList& arguments, QWidget* parent = nullptr);

    Connection database1;
    Query adoQuery11; // header data: params
    Query ADOQuery10; // the race's entries in sheet order; in ring-number order also the raceorder writer
    Query Query1;     // the race's RACEENTRY rows while raceorder is rebuilt; then the race's races row
    Query Query2;     // breeder lookup in BIRDS

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;

    // 0 after a printed sheet (or the warning about missing words); 1 after an error.
    int ExitCode() const { return m_exitCode; }
    int Cocks() const { return m_cocks; }
    int Hens() const { return m_hens; }

    // The maker of the layout that prints that code, or nullptr while its table is not in the program.
    static EntrySheetLayouts::Maker layoutMaker(const QString& code);

    // The window's stored settings.
    static constexpr const char* CaptionText = "Corvane ESheet V1.07 - Halvik Solutions";
    static constexpr int DesignClientWidth = 350;
    static constexpr int DesignClientHeight = 232;

private:
    void runJob();
    void prepareEntryOrder(int raceKey);
    void prepareRingNumberOrder(int raceKey);
    void countEntry(const QString& sex);
    void openHeaderData(int raceKey);
    void printSheet(const EntrySheetCommandLine& words);
    void printPlainList(int raceKey);
    void closeQueries();

    QStringList m_arguments;
    bool m_jobStarted = false;
    int m_exitCode = 0;
    int m_cocks = 0;
    int m_hens = 0;
};

} // namespace ESheet
