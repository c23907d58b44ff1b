#pragma once
#include "BirdRecord.h"
#include "SaveStyle.h"
#include <QString>
#include <functional>
#include <optional>

class Connection;

// A bird save as the register's Save and the pedigree dialog's Continue run it, without widgets:
// the confirmation (when the style asks for it), the check that no other row holds the ring, the
// season box when a racing bird is to get spreadsheet rows (asked before anything is written),
// then every write in one transaction (BirdStore::save).
namespace BirdSave {

enum class Outcome {
    Saved,
    Declined, // No to the confirmation: nothing written
    RingTaken // another row holds the ring the save would write: nothing written
};

struct Result {
    Outcome outcome = Outcome::Declined;
    qint64 rowId = 0; // the bird's row when saved
};

// Saves bird over the row loadedRowId (an edit) or as a new row. Errors are thrown on, with
// nothing written. alongside, when given, runs in the same transaction after the bird's writes:
// what the caller writes as part of the same flyer action is kept with the bird or not at all.
Result run(Connection& db, const BirdRecord& bird, std::optional<qint64> loadedRowId, const SaveStyle& style,
           const std::function<void()>& alongside = {});

// The warning that another bird holds the ring a save would write (nothing was saved).
void warnRingTaken(const QString& ring);

// The season box ("Which season should this pigeon be added to."), asked again after the warning
// "Season must be between 1900 and 2100" until the answer is a season; Cancel gives the offered
// default. Returns the season as four digits.
QString askSeason(SaveStyle::SeasonDefault offer);

} // namespace BirdSave
