#include "ESheetTmainform.h"
#include "Application.h"
#include "CorvaneError.h"
#include "Dialogs.h"
#include "ESheetCodes.h"
#include "EntrySheetMembers.h"
#include "EntrySheetPrinting.h"
#include "JetSchema.h"
#include "OneLine.h"
#include "PrintedValue.h"
#include "ReportLabel.h"
#include "ReportLayout.h"
#include "ReportOutput.h"
#include "ScaleAndCentre.h"
#include "TStdESheet.h"
#include "Transaction.h"
#include <QRegularExpression>

namespace {

// The whole-number reading of a ring number for raceorder: decimal digits with an optional sign and
// leading blanks, as the integer conversion reads them, within 32 bits (leading zeros do not count);
// anything else is refused with its message.
int wholeNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^ *[+-]?[0-9]+$"));
    bool ok = number.match(text).hasMatch();
    const int value = ok ? text.trimmed().toInt(&ok) : 0;
    if (!ok)
        throw CorvaneError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

} // namespace

namespace ESheet {

Tmainform::Tmainform(const QStringList& arguments, QWidget* parent)
    : TForm(parent), adoQuery11(database1), ADOQuery10(database1), Query1(database1), Query2(database1),
      m_arguments(arguments) {
    // The loft is open only while the sheet prints; a restore elsewhere says so in those words.
    database1.markOpenAs(OpenMark::Holder::Printing);
    setCaption(QLatin1String(CaptionText));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    resize(DesignClientWidth, DesignClientHeight);
}

void Tmainform::FormCreate() {
    // Centred on the screen with the frame the window manager puts around it.
    const QSize screen = Dialogs::instance().screenSize();
    const QSize outer = size().grownBy(Dialogs::instance().windowFrame());
    move(CentreOffset(screen.width(), outer.width()), CentreOffset(screen.height(), outer.height()));
}

void Tmainform::FormShow() {
    // A window that another program started is not always made active (focus-stealing prevention);
    // the job must not wait for an activation that never comes. Whichever comes first runs it.
    QMetaObject::invokeMethod(
        this, [this] { FormActivate(); }, Qt::QueuedConnection);
}

void Tmainform::FormActivate() {
    // The window regains the focus after every message box and print; only the first activation
    // of a start runs the job.
    if (m_jobStarted)
        return;
    m_jobStarted = true;
    try {
        runJob();
    } catch (const CorvaneError& e) {
        m_exitCode = 1;
        Dialogs::instance().messageDlg(e.message(), MsgType::Error, mbOK);
    } catch (const std::exception& e) {
        m_exitCode = 1;
        Dialogs::instance().messageDlg(QString::fromLocal8Bit(e.what()), MsgType::Error, mbOK);
    }
    closeQueries();
    app().Terminate();
}

void Tmainform::runJob() {
    const EntrySheetCommandLine words = EntrySheetCommandLine::parse(m_arguments);
    if (words.blank) {
        m_exitCode = 1; // nothing was printed: a caller must not read this as success
        Dialogs::instance().messageDlg(
            QStringLiteral("Insufficient parameters passed. Unable to print entry sheet."), MsgType::Warning,
            mbOK);
        return;
    }
    // Every word is checked before the loft file is touched.
    if (const QString p = words.raceKeyProblem(); !p.isEmpty())
        throw CorvaneError(p);
    if (const QString p = words.loftNumberProblem(); !p.isEmpty())
        throw CorvaneError(p);
    if (!words.SheetCode.isEmpty() && !ESheetCodes::known(words.SheetCode))
        throw CorvaneError(
            QStringLiteral("The entry sheet code \"%1\" is not known. Unable to print entry sheet.")
                .arg(words.SheetCode));
    database1.Open(words.loftFile());
    m_cocks = m_hens = 0;
    if (words.ringNumberOrder())
        prepareRingNumberOrder(words.raceKey());
    else
        prepareEntryOrder(words.raceKey());
    openHeaderData(words.raceKey());
    printSheet(words);
}

void Tmainform::countEntry(const QString& sex) {
    if (sex == QLatin1String("C"))
        ++m_cocks;
    else if (sex == QLatin1String("H"))
        ++m_hens;
}

void Tmainform::prepareEntryOrder(int raceKey) {
    ADOQuery10.Close();
    ADOQuery10.setSQL(
        QStringLiteral("select * from raceentry where raceno=? order by prefix,ringyear,ringno"));
    ADOQuery10.setParams({raceKey});
    ADOQuery10.Open();
    for (; !ADOQuery10.Eof(); ADOQuery10.Next())
        countEntry(ADOQuery10.FieldByName(QStringLiteral("sex")).AsString());
    ADOQuery10.First();
}

// raceorder is emptied, refilled with the race's entries and read back in one transaction: a failure
// (a ring number that is not a whole number) leaves it as it was, and a second run on the same loft
// waits for this one instead of mixing its rows in.
void Tmainform::prepareRingNumberOrder(int raceKey) {
    static const char* pools[] = {"POOL",  "POOL1", "POOL2", "POOL3", "POOL4", "POOL5",
                                  "POOL6", "POOL7", "POOL8", "POOL9", "POOL10"};
    Transaction t(database1);
    ADOQuery10.Close();
    ADOQuery10.setSQL(QStringLiteral("DELETE FROM raceorder"));
    ADOQuery10.ExecSQL();

    Query1.Close();
    Query1.setSQL(QStringLiteral("select * from raceentry where raceno=? order by prefix,ringyear,ringno"));
    Query1.setParams({raceKey});
    Query1.Open();

    // raceorder takes what its columns hold (a sex of four characters in a column of two): a value
    // wider than its column never stops the run.
    QStringList columns{QStringLiteral("prefix"), QStringLiteral("ringyear"), QStringLiteral("ringno"),
                        QStringLiteral("color"), QStringLiteral("sex")};
    for (const char* p : pools)
        columns << QLatin1String(p);
    columns << QStringLiteral("breeder");
    QStringList parameters;
    for (const QString& c : columns)
        parameters << JetSchema::fittingParameter(database1, QStringLiteral("raceorder"), c);
    const QString insert = QStringLiteral("INSERT INTO raceorder (%1) VALUES (%2)")
                               .arg(columns.join(QStringLiteral(", ")), parameters.join(QStringLiteral(", ")));

    Query2.Close();
    Query2.setSQL(
        QStringLiteral("select breeder from birds where prefix=? and ringyear=? and number=? limit 1"));
    for (; !Query1.Eof(); Query1.Next()) {
        auto text = [this](const char* c) { return Query1.FieldByName(QLatin1String(c)).AsString(); };
        countEntry(text("sex"));
        const QString prefix = text("prefix"), ringyear = text("ringyear"), ringno = text("ringno");
        QVariantList values{prefix, ringyear, wholeNumber(ringno), text("color"), text("sex")};
        for (const char* p : pools) {
            const Field f = Query1.FieldByName(QLatin1String(p));
            values << (f.IsNull() ? QVariant() : QVariant(f.AsString()));
        }
        Query2.setParams({prefix, ringyear, ringno});
        Query2.Open();
        values << (Query2.IsEmpty() ? QString() : Query2.FieldByName(QStringLiteral("breeder")).AsString());
        Query2.Close();
        ADOQuery10.setSQL(insert);
        ADOQuery10.setParams(values);
        ADOQuery10.ExecSQL();
    }
    Query1.Close();
    ADOQuery10.setSQL(QStringLiteral("select * from raceorder order by ringno, xkey"));
    ADOQuery10.Open();
    t.Commit();
}

void Tmainform::openHeaderData(int raceKey) {
    Query1.Close();
    Query1.setSQL(QStringLiteral("select * from races where xkey=?"));
    Query1.setParams({raceKey});
    Query1.Open();
    adoQuery11.Close();
    adoQuery11.setSQL(QStringLiteral("select * from params"));
    adoQuery11.Open();
}

EntrySheetLayouts::Maker Tmainform::layoutMaker(const QString& code) {
    const EntrySheetMember* m = EntrySheetMembers::find(code);
    return m ? EntrySheetLayouts::find(m->layout) : nullptr;
}

void Tmainform::printSheet(const EntrySheetCommandLine& words) {
    if (words.SheetCode.isEmpty()) {
        printPlainList(words.raceKey());
        return;
    }
    // Every known code has its member and its layout (the directory's test holds them together).
    const EntrySheetMember* member = EntrySheetMembers::find(words.SheetCode);
    const EntrySheetLayouts::Maker make = layoutMaker(words.SheetCode);
    if (!member || !make)
        throw CorvaneError(QStringLiteral("The entry sheet \"%1\" has no layout.").arg(words.SheetCode));
    // A race key without its races row, or params without a row, leaves those cells empty.
    auto settings = [this](const char* c) {
        return adoQuery11.IsEmpty() ? QString() : adoQuery11.FieldByName(QLatin1String(c)).AsString();
    };
    auto race = [this](const char* c) {
        return Query1.IsEmpty() ? QString() : Query1.FieldByName(QLatin1String(c)).AsString();
    };
    SheetHeaderValues header;
    header.club = settings("CLUB");
    header.name = settings("NAME");
    header.loftName = settings("LOFTNAME");
    header.address1 = settings("ADDRESS1");
    header.address2 = settings("ADDRESS2");
    header.racePoint = race("racepoint");
    header.raceDate = race("racedate");
    header.cocks = m_cocks;
    header.hens = m_hens;
    header.poolCounts = EntrySheetPrinting::poolCounts(database1, words.raceKey(), *member);
    EntrySheetPrinting::run(*member, make(), ADOQuery10, header);
    ADOQuery10.Close();
}

void Tmainform::printPlainList(int raceKey) {
    auto settings = [this](const char* c) {
        return adoQuery11.IsEmpty() ? QString() : adoQuery11.FieldByName(QLatin1String(c)).AsString();
    };
    auto race = [this](const char* c) {
        return Query1.IsEmpty() ? QString() : Query1.FieldByName(QLatin1String(c)).AsString();
    };
    TStdESheet sheet(database1);
    const QString blank = QStringLiteral(" ");
    sheet.QRLabel7->caption = OneLine::shown(settings("CLUB"));
    sheet.QRLabel6->caption = PrintedValue::join({settings("NAME"), settings("LOFTNAME")}, blank);
    sheet.QRLabel9->caption = PrintedValue::join({settings("ADDRESS1"), settings("ADDRESS2")}, blank);
    sheet.QRLabel10->caption = OneLine::shown(race("racepoint"));
    sheet.QRLabel18->caption = OneLine::shown(race("racedate"));
    sheet.QRLabel15->caption = QString::number(m_cocks);
    sheet.QRLabel16->caption = QString::number(m_hens);
    sheet.QRLabel17->caption = QString::number(m_cocks + m_hens);
    sheet.openEntries(raceKey);
    sheet.QuickRep1.title =
        EntrySheetPrinting::jobName(QStringLiteral("Entry Sheet"), race("racepoint"), race("racedate"));
    // The flyer sees the list before it prints; both show the same pages. Printed from the preview,
    // it is not printed again.
    const ReportDocument list = ReportLayout::run(sheet.QuickRep1);
    if (!ReportOutput::preview(list))
        ReportOutput::printDirect(list);
    sheet.ADOQuery1.Close();
}

void Tmainform::closeQueries() {
    ADOQuery10.Close();
    adoQuery11.Close();
    Query1.Close();
    Query2.Close();
}

} // namespace ESheet
