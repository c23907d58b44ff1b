#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// What a bird save writes, as pure rules: sex and status codes, the status note, the
// spreadsheet flag, the numeric ring and the season answer. No widget, no database.
namespace BirdRules {

// BirdStatus codes by their place in the register's status list.
enum StatusCode : int {
    stNone = -1,
    stLost = 0,
    stRacing = 1,
    stStock = 2,
    stSold = 3,
    stNA = 4,
    stBorrowed = 5,
    stDead = 6,
    stInjured = 7,
    stSpecialRace = 8,
    stOnLoanTo = 9,
    stOnLoanFrom = 10,
    stReference = 11,
    stUnallocated = 12
};

// The register's own status names (code 3 shown as SOLD/GIFTED).
QStringList registerStatusNames();
// The status names of the filter lists, "ALL" first (code 3 shown as SOLD).
QStringList filterStatusNames();

// RingText: prefix, ring year and number joined by "-".
QString ringText(const QString& prefix, const QString& ringYear, const QString& number);

// "C" for index 0 (COCK), "H" for 1 (HEN), "U" for anything else, none chosen included.
QString sexLetter(int sexIndex);
// The item of the sex list a stored letter selects: COCK 0, HEN 1, UNKNOWN 2 for anything else.
int sexIndexOf(const QString& letter);

// The status list item a stored status selects: "Lo" is LOST; a whole number 0..12 is its own
// index; anything else (empty, "abc", "13") selects none (-1).
int statusIndexOf(const QString& stored);

// The status note of a new bird; empty for the statuses that write none.
QString lostFromForNew(int statusCode);
// The status note of an edited bird: changed only when the stored status differs from the new
// code's text. The note keeps its last 30 characters (the column's size).
QString lostFromForEdit(const QString& storedNote, const QString& storedStatus, int newStatusCode);
inline constexpr int LostFromMax = 30;

// SpreadsheetLostFlag of a status: NULL (no value) for RACING, "S" STOCK, "I" INJURED, "L" else.
std::optional<QString> spreadsheetLostFlag(int statusCode);

// ringnoNum of a ring number: its value when the text is a whole 32-bit number, else none.
std::optional<int> ringNoNum(const QString& number);

// The season offered by default: "20" + the last two characters of today's short date.
QString defaultSeason();
// The year of a short date text: its four characters from position 7 when the text is 10
// characters long, otherwise from position 6 (a one-digit day or month).
QString seasonFromShortDate(const QString& shortDate);
// The pedigree dialog's offer: seasonFromShortDate of today.
QString shortDateSeason();
// A season answer is a whole number from 1900 to 2100; gives it as four-digit text.
std::optional<QString> validSeason(const QString& answer);

// A statement with its bound values in order of their "?" places.
struct BoundStatement {
    QString text;
    QVariantList values;
};

// The register's Apply: status index of its list (0 ALL), sex choice (0 All, 1 Cocks, 2 Hens),
// colour index and text (index 0 means no colour filter).
BoundStatement applyStatement(int statusIndex, int sexChoice, int colourIndex, const QString& colour);

// The filter dialog's choices as the register's More reads them. An index other than 0 filters,
// -1 (typed text matching no item) included.
struct FilterChoice {
    int statusIndex = 0;
    int sexIndex = 0; // 0 ALL, 1 COCK, 2 HEN, 3 UNKNOWN
    int colourIndex = 0;
    QString colour;
    int breederIndex = 0;
    QString breeder;
    int strainIndex = 0;
    QString strain;
};
BoundStatement moreStatement(const FilterChoice& f);

// The picker's own requeries by the index of its status list: 0 (ALL) lists every status of the
// sex, any other index i the status code i - 1 (so a typed status, index -1, lists nothing). An empty
// sex (the racing spreadsheet's Add Bird) lists both sexes.
BoundStatement pickerStatement(int statusIndex, const QString& pickSex);

} // namespace BirdRules
