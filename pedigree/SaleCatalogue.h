#pragma once
#include <QString>
#include <optional>
#include <vector>

class Connection;
class Query;
class RtfDocument;

// The three sale catalogues, written line by line into the document buffer, and the hand-over of
// the finished document to the flyer's word processor.
//
// All Birds In Loft works on the scratch table cat: a copy of the current birds (status "1" or "2")
// whose lotno records the lot each one received; a bird with a cat row is in the sale. Lots are
// numbered from 1 in the order the birds are written. Every lookup binds its values, so a ring or
// a name with quotes is looked up as it is.
class SaleCatalogue {
public:
    // Replaced by every run.
    static inline const QString FileName = QStringLiteral("c:\\halvik\\corvane\\cat1.rtf");

    SaleCatalogue(Connection& db, RtfDocument& doc);

    // All Birds In Loft, first step: drops cat when it exists and makes it afresh from the current
    // birds, with an empty lotno. One transaction.
    void rebuildWorkTable();
    // The catalogue year of a short date text: characters 7 to 10 of a 10-character text, 6 to 9 of
    // a 9-character one, as a whole number; any other text is a conversion error.
    static QString yearOfShortDate(const QString& shortDate);
    // All Birds In Loft, the document: each pair of season (by box, cock, hen) with its cock, hen and
    // youngsters, then every bird of cat without a lot. The lots are stored in cat in one
    // transaction.
    void writeAllBirds(const QString& season);

    // All Race Birds: the birds of the open query (BIRDS rows), numbered from 1.
    void writeRaceBirds(Query& birds);

    // Select Birds: each ticked item of the check list with its bird's BIRDS rowid.
    struct Ticked {
        QString item;
        qint64 rowid = 0;
    };
    void writeSelected(const std::vector<Ticked>& ticked);

    // Saves doc as FileName (beside it first, then into its place), hands it to the shell through
    // the main window and minimizes the program. A file that cannot be written throws before
    // anything is opened or minimized.
    static void publish(const RtfDocument& doc);

private:
    struct Bird {
        qint64 rowid = 0;
        QString prefix, ringyear, number, color, sex, strain, breeder, notesped, sire, dam, notes;
        QString ring() const;
        // Colour, sex, ring and strain, blank-separated.
        QString description() const;
    };
    enum class Table { Cat, Birds };

    static Bird readBird(Query& q);
    std::optional<Bird> find(Table table, const QString& ring);
    int giveLot(const Bird& bird);
    void add(const QString& line);
    void addUnlessEmpty(const QString& line);
    void breederLine(const Bird& bird);
    // A pair's cock or hen: its lot block, or its REFERENCE lines; returns the lot, 0 for none.
    int writeParentBird(const QString& ring, bool hen);
    void writeAncestor(const QString& ring, const QString& saleLabel, const QString& registerLabel);
    void writeYoungsters(const QString& cock, const QString& hen, int cockLot, int henLot);

    Connection& m_db;
    RtfDocument& m_doc;
    QString m_flyer; // params.NAME
    int m_lot = 0;
};
