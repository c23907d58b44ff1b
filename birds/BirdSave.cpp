/*
 * Runs one bird save from question to commit, stopping at the first refusal. The confirmation,
 * ring check and season box come before the transaction opens here, so it does not wait on the
 * flyer's answers. BirdStore does the bird's writes; the caller reads the Outcome, and
 * warnRingTaken gives the message for RingTaken.
 */
#include "BirdSave.h"

#include "BirdRules.h"
#include "BirdStore.h"
#include "Dialogs.h"
#include "Transaction.h"

namespace BirdSave {

Result run(Connection& db, const BirdRecord& bird, std::optional<qint64> loadedRowId,
           const SaveStyle& style, const std::function<void()>& alongside) {
    if (style.confirm &&
        Dialogs::instance().messageDlg("\r\nSave this entry? ", MsgType::Information, mbYesNo) != mrYes)
        return {Outcome::Declined};
    // Two birds with one ring would not survive the next opening of the loft. An edit that keeps
    // its stored ring writes no ring.
    const bool writesRing = !BirdStore::keptRing(db, bird, loadedRowId, style);
    if (writesRing && BirdStore::ringHeldByAnother(db, bird.prefix, bird.ringYear, bird.number, loadedRowId))
        return {Outcome::RingTaken};
    // An empty season is enough when no spreadsheet row will be added, as save then has no use for
    // it.
    const QString season =
        BirdStore::needsSeason(db, bird, loadedRowId, style) ? askSeason(style.seasonDefault) : QString();
    Transaction t(db);
    const qint64 rowId = BirdStore::save(db, bird, loadedRowId, season, style);
    if (alongside)
        alongside();
    // An exception from save or alongside leaves before this point, so neither is committed
    // without the other.
    t.Commit();
    return {Outcome::Saved, rowId};
}

void warnRingTaken(const QString& ring) {
    Dialogs::instance().messageDlg("Another bird already has the ring " + ring +
                                       ".\r\nThis entry has not been saved.",
                                   MsgType::Warning, mbOK);
}

QString askSeason(SaveStyle::SeasonDefault offer) {
    for (;;) {
        // Worked out anew on each pass, so a refused answer such as 24 is not offered back.
        const QString proposed = offer == SaveStyle::SeasonDefault::TwoDigitYear
                                     ? BirdRules::defaultSeason()
                                     : BirdRules::shortDateSeason();
        const QString answer = Dialogs::instance().inputBox(
            "Which season should this pigeon be added to.",
            "Which racing spreadsheet should this pigeon be added to? Enter a four digit season:", proposed);
        if (const auto season = BirdRules::validSeason(answer))
            return *season;
        Dialogs::instance().messageDlg("Season must be between 1900 and 2100", MsgType::Warning, mbOK);
    }
}

} // namespace BirdSave
