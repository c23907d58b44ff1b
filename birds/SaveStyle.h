#pragma once

// The points where a bird save differs between its two callers: the register's Save and the
// pedigree's bird dialog (Continue). Everything else of a save (the flag rule, ringnoNum, the
// season box, the transaction) is shared.
struct SaveStyle {
    // How the season box proposes its answer.
    enum class SeasonDefault {
        TwoDigitYear, // "20" + the last two characters of today's short date
        ShortDateYear // the four-digit year read from today's short date text
    };

    // "\r\nSave this entry? " with Yes and No before anything is written.
    bool confirm = true;
    // An existing bird's prefix, ringyear and number are rewritten from the record; otherwise the
    // row keeps its ring and the spreadsheets are matched by that stored ring.
    bool writeRingOfExisting = true;
    // lostfrom follows the status (LostFromText); otherwise it is never written.
    bool writeLostFrom = true;
    // The five picture columns and Eyenotes; otherwise not written (NULL for a new bird).
    bool writePictures = true;
    // The racessheet flag update also sets the rows' color and sex.
    bool sheetColourAndSex = true;
    SeasonDefault seasonDefault = SeasonDefault::TwoDigitYear;
    // New spreadsheet rows get color, sex, sire and dam besides bird and season.
    bool fullSheetRow = true;
    // rssheet2 is checked on its own; otherwise only when racessheet had no row of the bird.
    bool arrivalSheetOnItsOwn = true;
    // racessheet counts only a row of the save's season; otherwise a row of any season.
    bool racingSheetOfSeason = false;

    static SaveStyle registerSave() { return {}; }
    static SaveStyle pedigreeDialog() {
        SaveStyle s;
        s.confirm = false;
        s.writeRingOfExisting = false;
        s.writeLostFrom = false;
        s.writePictures = false;
        s.sheetColourAndSex = false;
        s.seasonDefault = SeasonDefault::ShortDateYear;
        s.fullSheetRow = false;
        s.arrivalSheetOnItsOwn = false;
        return s;
    }
    // A youngster of a pair saved from the progeny form: a new row, no confirmation of its own,
    // full spreadsheet rows in the form's season.
    static SaveStyle progeny() {
        SaveStyle s = pedigreeDialog();
        s.fullSheetRow = true;
        s.racingSheetOfSeason = true;
        return s;
    }
};
