#pragma once
#include "Connection.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>
#include <initializer_list>
#include <memory>
#include <utility>

// A loft of its own for a benchmark: a fresh CORVANE_ROOT, the template copied in as loft 0 of the
// install folder, opened and upgraded to the current layout. Benchmarks fill it with their birds.
class BenchLoft {
public:
    BenchLoft();

    QTemporaryDir dir; // the root
    Connection db;

    // Print jobs become numbered PDF files in a folder of their own (CORVANE_PRINT_TO).
    void printToFolder();
    QString printFolder() const;

    // The first column of the first row of a statement, such as a count.
    qint64 count(const QString& sql, const QVariantList& params = {});

    // The steps of SQLite's plan for a statement, as "explain query plan" reports them.
    QStringList planOf(const QString& sql, const QVariantList& params);
    // One line on stderr: what, padded to width, then the steps.
    void printPlan(int width, const char* what, const QString& sql, const QVariantList& params);
    // Each statement on stdout with its steps on the line below.
    void printPlans(std::initializer_list<std::pair<const char*, QVariantList>> statements);

    // A bird of a loft where bird i has the birds 2i + 1 and 2i + 2 (modulo birds) as its sire and
    // dam, so that every pedigree is full; the odd ones are racing cocks, the even ones stock hens.
    void addBirdOfFullPedigrees(int i, int birds);
    // Birds 0 .. birds - 1 of full pedigrees, in one transaction.
    void addBirdsOfFullPedigrees(int birds);
    // An empty row of the bird in both racing spreadsheets in each season.
    void addSheetRows(const QString& ring, const QStringList& seasons);

private:
    std::unique_ptr<QTemporaryDir> m_printed;
};

// The ring of bird i in the lofts of numbered birds: GB, one of 25 years, 100000 + i.
QString serialRing(int i);
