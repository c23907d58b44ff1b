/*
 * Holds the order in which Startup::createWindows makes the program's windows, one table row each,
 * with the steps the splash's progress bar takes for it. A row carries a pointer to make for its
 * class, a null pointer if nothing is to be made, or the splash flag. Order matters: the main
 * window comes first because make hands its connection to later windows, and AboutBox comes before
 * the splash row, at which it is looked up.
 */
#include "WindowOrder.h"
#include "Application.h"
#include "TAboutBox.h"
#include "TAddRace.h"
#include "TArriveCalc.h"
#include "TArriveCalcPRT.h"
#include "TBackupfrm.h"
#include "Tbirdlist.h"
#include "TbirdRacingPrt.h"
#include "TBirdRpt.h"
#include "TbirdrptRing.h"
#include "TCataloguefrm.h"
#include "TContactDBfrm.h"
#include "TEditPigeon.h"
#include "TEnterMatings.h"
#include "TEnterProgeny.h"
#include "TFeedCalc.h"
#include "Tfilter.h"
#include "TLoftDetailsfrm.h"
#include "TLogin.h"
#include "Tmainform.h"
#include "TMatingsPrt.h"
#include "TMedDiaryfrm.h"
#include "TMedPrt.h"
#include "TNewColor.h"
#include "TPedAddBird.h"
#include "PedigreeLayouts.h"
#include "TPedigree.h"
#include "TPedPrint.h"
#include "TPicViewer.h"
#include "TProgenyPrint.h"
#include "TProgenyPRT.h"
#include "TracepoolSel.h"
#include "TRaceResults.h"
#include "TRaces.h"
#include "TRaceTeams.h"
#include "TRateRacefrm.h"
#include "TRatingsfrm.h"
#include "TSelectBirdsCat.h"
#include "TSelectLoft.h"
#include "TselHighlight.h"
#include "TSelRace.h"
#include "TSSheet.h"
#include "TSSHEETPRT.h"
#include "TTrainingfrm.h"
#include "TTRAININGREPORT.h"
#include "TTSummary.h"
#include "TVelocityfrm.h"
#include "TYearResults.h"
#include <type_traits>

namespace WindowOrder {
namespace {

// Windows take the main window's connection when they have queries; the others take nothing.
template <class T> void make(const char* name) {
    // The compiler chooses by the constructors of T and drops the other branch, so T needs only
    // one of the two forms. Tmainform takes a QWidget pointer and falls to the second branch, so
    // it can be made before mainform() has a window to return.
    if constexpr (std::is_constructible_v<T, Connection&>)
        app().CreateForm<T>(QString::fromLatin1(name), mainform()->database1);
    else
        app().CreateForm<T>(QString::fromLatin1(name));
}

// Taking the address of make<T> gives function pointers of one type, so rows for unrelated classes
// fit in one vector.
template <class T> Row window(const char* name, int steps) {
    return Row{name, &make<T>, steps, false};
}
// With a null make, createWindows builds nothing for the row but still moves the bar by its steps.
Row later(const char* name, int steps) {
    return Row{name, nullptr, steps, false};
}
// Has no name and no function; createWindows tests the splash flag before make and finds AboutBox
// by its own literal.
Row splash() {
    return Row{nullptr, nullptr, 0, true};
}

} // namespace

// The static table is built on the first call, and later calls return the same one. The names are
// the keys given to findForm elsewhere, so renaming a row such as AddRace or SelectLoft without
// its literals in Tmainform and Startup leaves an entry disabled or the loft selection unopened.
// Rows above the splash have 0 steps because no bar is shown yet.
const std::vector<Row>& rows() {
    // EnterMatings, ProgenyPrint and Trainingfrm must run their loft queries when first shown, not
    // when made: loft 0 may be damaged until the loft selection has repaired it.
    static const std::vector<Row> table{
        window<Tmainform>("mainform", 0),
        window<TAboutBox>("AboutBox", 0),
        window<TSelRace>("SelRace", 0),
        window<TFeedCalc>("FeedCalc", 0),
        splash(),
        window<TprintPed4GenNew>("printPed4GenNew", 0),
        window<TPrintPed5GenNew>("PrintPed5GenNew", 1),
        window<TPrintPed5GenBNew>("PrintPed5GenBNew", 0),
        window<TPrintPed5GenCNew>("PrintPed5GenCNew", 1),
        window<TPrintPed5GenDNew>("PrintPed5GenDNew", 1),
        window<TprintPed4GenBNew>("printPed4GenBNew", 1),
        window<TPrintPedigree3A>("PrintPedigree3A", 1),
        window<TPrintPed7A>("PrintPed7A", 0),
        window<TPedBBonesA>("PedBBonesA", 1),
        window<TRaceTeams>("RaceTeams", 1),
        window<TPrintPedigree2A>("QuickReport62", 1),
        window<TSSheet>("SSheet", 1),
        window<TPicViewer>("PicViewer", 1),
        window<TPedPrint>("PedPrint", 1),
        window<TracepoolSel>("racepoolSel", 1),
        window<TMatingsPrt>("MatingsPrt", 1),
        window<TMedPrt>("MedPrt", 1),
        window<TLogin>("Login", 1),
        window<TBirdRpt>("BirdRpt", 1),
        window<TLoftDetailsfrm>("LoftDetailsfrm", 1),
        window<TAddRace>("AddRace", 1),
        window<TEditPigeon>("EditPigeon", 1),
        window<TSSHEETPRT>("SSHEETPRT", 1),
        window<TTrainingfrm>("Trainingfrm", 1),
        window<TTRAININGREPORT>("TRAININGREPORT", 1),
        window<TVelocityfrm>("Velocityfrm", 1),
        window<TContactDBfrm>("ContactDBfrm", 1),
        window<TBackupfrm>("Backupfrm", 1),
        window<TCataloguefrm>("Cataloguefrm", 1),
        window<TRateRacefrm>("RateRacefrm", 1),
        window<TbirdrptRing>("birdrptRing", 1),
        window<TRatingsfrm>("Ratingsfrm", 1),
        window<TMedDiaryfrm>("MedDiaryfrm", 1),
        window<TRaceResults>("RaceResults", 1),
        window<TYearResults>("YearResults", 1),
        window<TSelectBirdsCat>("SelectBirdsCat", 2),
        window<TPedigree>("Pedigree", 1),
        window<TbirdRacingPrt>("birdRacingPrt", 1),
        window<TArriveCalcPRT>("ArriveCalcPRT", 1),
        window<TEnterMatings>("EnterMatings", 1),
        window<TEnterProgeny>("EnterProgeny", 1),
        window<TNewColor>("NewColor", 1),
        window<TPrintPedigree>("PrintPedigree", 1),
        later("rateallrep", 1),
        window<TTSummary>("TSummary", 1),
        window<TRaces>("Races", 1),
        window<TPedAddBird>("PedAddBird", 1),
        window<TArriveCalc>("ArriveCalc", 1),
        window<Tfilter>("filter", 1),
        window<TSelectLoft>("SelectLoft", 1),
        window<TselHighlight>("selHighlight", 1),
        window<TPrintPedSippetsA>("PrintPedSippetsA", 1),
        window<TProgenyPRT>("ProgenyPRT", 1),
        window<TProgenyPrint>("ProgenyPrint", 1),
        window<Tbirdlist>("birdlist", 0),
    };
    return table;
}

} // namespace WindowOrder
