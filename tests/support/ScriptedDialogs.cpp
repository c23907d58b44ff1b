/*
 * Plays the user in tests: a script of expected prompts is built first, then each prompt the
 * program raises is held against the front of that queue. The expect functions append entries with
 * an answer, and the dialog overrides turn a real request into a Prompt and pass it to take(),
 * which hands back the matching entry or fails the running test. Order matters, since only the
 * front entry is ever compared. Prompts are logged whether they matched or not, and entries left
 * at the end are reported by verifyAllUsed.
 */
#include "ScriptedDialogs.h"
#include "ReportDocument.h"
#include "ReportOutput.h"
#include <gtest/gtest.h>

namespace {

// Words for failure messages; the return after the switch serves a value outside the listed types.
const char* typeName(MsgType t) {
    switch (t) {
    case MsgType::Warning:
        return "warning";
    case MsgType::Error:
        return "error";
    case MsgType::Information:
        return "information";
    case MsgType::Confirmation:
        return "confirmation";
    case MsgType::Custom:
        return "custom";
    }
    return "?";
}

// Joins the names of the bits set, in table order: mbYes | mbNo gives "Yes+No". Bits without a row
// are passed over, so 0 or a mask of unlisted bits gives "none".
std::string buttonNames(int buttons) {
    static const std::pair<int, const char*> names[] = {
        {mbYes, "Yes"},     {mbNo, "No"},       {mbOK, "OK"},        {mbCancel, "Cancel"},
        {mbAbort, "Abort"}, {mbRetry, "Retry"}, {mbIgnore, "Ignore"}};
    std::string s;
    for (const auto& [b, n] : names)
        if (buttons & b)
            s += (s.empty() ? "" : "+") + std::string(n);
    return s.empty() ? "none" : s;
}

// The button that gives a ModalResult.
int buttonOf(int result) {
    // A result without a button gives 0, which shares no bit with any mask, so messageDlg reports
    // such an answer as one the box cannot give.
    switch (result) {
    case mrYes:
        return mbYes;
    case mrNo:
        return mbNo;
    case mrOk:
        return mbOK;
    case mrCancel:
        return mbCancel;
    case mrAbort:
        return mbAbort;
    case mrRetry:
        return mbRetry;
    case mrIgnore:
        return mbIgnore;
    default:
        return 0;
    }
}

std::string where(const std::source_location& w) {
    std::string file = w.file_name();
    if (auto slash = file.find_last_of('/'); slash != std::string::npos)
        file = file.substr(slash + 1);
    return file + ":" + std::to_string(w.line());
}

std::string describe(const ScriptedDialogs::Prompt& p) {
    std::string s = std::string(kindName(p.kind)) + " \"" + p.text.toStdString() + "\"";
    // Type and buttons mean something for message boxes alone; other kinds carry the Prompt
    // defaults. A result reads: message box "Exit?" (confirmation, Yes+No).
    if (p.kind == ScriptedDialogs::Kind::Message)
        s += std::string(" (") + typeName(p.type) + ", " + buttonNames(p.buttons) + ")";
    if (!p.caption.isEmpty())
        s += " caption \"" + p.caption.toStdString() + "\"";
    return s;
}

} // namespace

const char* kindName(ScriptedDialogs::Kind k) {
    using K = ScriptedDialogs::Kind;
    switch (k) {
    case K::Message:
        return "message box";
    case K::PlainMessage:
        return "plain message box";
    case K::Input:
        return "input box";
    case K::OpenFile:
        return "open-file dialog";
    case K::SaveFile:
        return "save-file dialog";
    case K::Color:
        return "colour dialog";
    case K::PrinterSetup:
        return "printer set-up dialog";
    case K::Preview:
        return "preview";
    case K::Form:
        return "modal window";
    }
    return "?";
}

// Appends at the back, so the order of the calls is the order in which the prompts must come.
// Returning the object lets the calls be chained.
ScriptedDialogs& ScriptedDialogs::add(Expectation e) {
    m_script.push_back(std::move(e));
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectMessage(const QString& textPart, int answer, Where w) {
    // type and buttons stay unset here, and messageDlg takes unset as "do not check".
    Expectation e{Kind::Message, textPart, w};
    e.answer = answer;
    return add(std::move(e));
}

ScriptedDialogs& ScriptedDialogs::expectMessage(const QString& textPart, MsgType type, int buttons,
                                                int answer, Where w) {
    Expectation e{Kind::Message, textPart, w};
    e.type = type;
    e.buttons = buttons;
    e.answer = answer;
    return add(std::move(e));
}

ScriptedDialogs& ScriptedDialogs::expectPlainMessage(const QString& textPart, Where w) {
    return add({Kind::PlainMessage, textPart, w});
}

ScriptedDialogs& ScriptedDialogs::expectInput(const QString& promptPart, const QString& typed, Where w) {
    Expectation e{Kind::Input, promptPart, w};
    e.value = typed;
    return add(std::move(e));
}

ScriptedDialogs& ScriptedDialogs::expectInputCancel(const QString& promptPart, Where w) {
    Expectation e{Kind::Input, promptPart, w};
    // ok is true by default; the cancel variants clear it, and the dialog then returns false
    // without touching the caller's value.
    e.ok = false;
    return add(std::move(e));
}

ScriptedDialogs& ScriptedDialogs::expectOpenFile(const QString& path, const QString& captionPart, Where w) {
    Expectation e{Kind::OpenFile, captionPart, w};
    e.value = path;
    return add(std::move(e));
}

ScriptedDialogs& ScriptedDialogs::expectOpenFileCancel(const QString& captionPart, Where w) {
    Expectation e{Kind::OpenFile, captionPart, w};
    e.ok = false;
    return add(std::move(e));
}

ScriptedDialogs& ScriptedDialogs::expectSaveFile(const QString& path, const QString& captionPart, Where w) {
    Expectation e{Kind::SaveFile, captionPart, w};
    e.value = path;
    return add(std::move(e));
}

ScriptedDialogs& ScriptedDialogs::expectSaveFileCancel(const QString& captionPart, Where w) {
    Expectation e{Kind::SaveFile, captionPart, w};
    e.ok = false;
    return add(std::move(e));
}

ScriptedDialogs& ScriptedDialogs::expectSaveFileAsProposed(const QString& captionPart, Where w) {
    Expectation e{Kind::SaveFile, captionPart, w};
    // value stays empty in this case, so saveFileName has to look at asProposed before it assigns
    // the path.
    e.asProposed = true;
    return add(std::move(e));
}

ScriptedDialogs& ScriptedDialogs::expectColor(TColor chosen, Where w) {
    // Colour and printer prompts have no text to match; the empty part accepts whichever comes.
    Expectation e{Kind::Color, {}, w};
    e.color = chosen;
    return add(std::move(e));
}

ScriptedDialogs& ScriptedDialogs::expectColorCancel(Where w) {
    Expectation e{Kind::Color, {}, w};
    e.ok = false;
    return add(std::move(e));
}

ScriptedDialogs& ScriptedDialogs::expectPrinterSetup(bool confirmed, Where w) {
    Expectation e{Kind::PrinterSetup, {}, w};
    e.ok = confirmed;
    return add(std::move(e));
}

ScriptedDialogs& ScriptedDialogs::expectPreview(const QString& titlePart,
                                                std::function<void(const ReportDocument&)> look, Where w) {
    Expectation e{Kind::Preview, titlePart, w};
    // printPreview stays false, so the preview ends without printing even when look is given.
    e.look = std::move(look);
    return add(std::move(e));
}

ScriptedDialogs& ScriptedDialogs::expectPreviewPrinted(const QString& titlePart, Where w) {
    Expectation e{Kind::Preview, titlePart, w};
    e.printPreview = true;
    return add(std::move(e));
}

ScriptedDialogs& ScriptedDialogs::expectPrinterChoice(std::function<void(PrinterChoice&)> choose, Where w) {
    Expectation e{Kind::PrinterSetup, {}, w};
    // ok keeps its default of true: the dialog counts as confirmed, and choose edits the settings
    // on the way.
    e.choose = std::move(choose);
    return add(std::move(e));
}

ScriptedDialogs& ScriptedDialogs::expectForm(const QString& name, int result, Where w) {
    // The explicitly typed empty function selects the overload below. w is passed on, as its
    // default would otherwise name this line instead of the test's.
    return expectForm(name, std::function<void(TForm&)>{}, result, w);
}

ScriptedDialogs& ScriptedDialogs::expectForm(const QString& name, std::function<void(TForm&)> user,
                                             int result, Where w) {
    Expectation e{Kind::Form, name, w};
    // Must be set for a window entry, because showForm calls it without asking whether it is
    // there. name is captured by value since the entry outlives this call.
    e.formMatches = [name](TForm& f) {
        return f.objectName() == name || QLatin1String(f.metaObject()->className()) == name;
    };
    e.user = std::move(user);
    e.answer = result;
    return add(std::move(e));
}

std::optional<ScriptedDialogs::Expectation>
ScriptedDialogs::take(const Prompt& p, const QStringList& texts,
                      const std::function<bool(const Expectation&)>& extra) {
    // Logged before matching, so shown() and messages() include unexpected prompts too.
    m_shown.push_back(p);
    if (!m_script.empty()) {
        const Expectation& next = m_script.front();
        bool found = next.kind == p.kind;
        // One text containing the part is enough, and the comparison is case-sensitive. An empty
        // part or an empty list of texts leaves the kind as the sole test here.
        if (found && !next.part.isEmpty() && !texts.isEmpty())
            found = std::any_of(texts.begin(), texts.end(),
                                [&](const QString& t) { return t.contains(next.part); });
        // Asked last, when the kind is already known to agree; showForm relies on this, as other
        // kinds have no formMatches to call.
        if (found && extra)
            found = extra(next);
        if (found) {
            // Moved out and removed before the caller acts on it. Prompts raised while a window's
            // action runs are therefore matched against the entries after this one.
            Expectation e = std::move(m_script.front());
            m_script.pop_front();
            return e;
        }
    }
    // The script is not advanced on a mismatch. With "A" expected and "B" shown, B fails the test
    // and a following A still finds its entry.
    m_shown.back().expected = false;
    std::string next = "nothing";
    if (!m_script.empty())
        next = std::string(kindName(m_script.front().kind)) + " \"" + m_script.front().part.toStdString() +
               "\" (" + where(m_script.front().where) + ")";
    // ADD_FAILURE does not stop the test, so the program under test still needs an answer; nullopt
    // tells the caller to give the one for closing the dialog.
    ADD_FAILURE() << "Unexpected " << describe(p) << "; the script expected " << next;
    return std::nullopt;
}

int ScriptedDialogs::messageDlg(const QString& text, MsgType type, int buttons) {
    auto e = take({Kind::Message, {}, text, type, buttons}, {text});
    if (!e)
        return messageEscapeResult(buttons);
    // A wrong type is reported, yet the scripted answer is still given so that the rest of the
    // script stays in step.
    if (e->type && *e->type != type)
        ADD_FAILURE() << "Message box \"" << text.toStdString() << "\" is of type " << typeName(type)
                      << ", expected " << typeName(*e->type) << " (" << where(e->where) << ")";
    if (e->buttons && *e->buttons != buttons) {
        ADD_FAILURE() << "Message box \"" << text.toStdString() << "\" offers " << buttonNames(buttons)
                      << ", expected " << buttonNames(*e->buttons) << " (" << where(e->where) << ")";
        // Leaves here when the scripted answer is not on offer either, so that one box is not
        // reported twice. If it is on offer, the test goes on with it.
        if (!(buttons & buttonOf(e->answer)))
            return messageEscapeResult(buttons);
    }
    // Reached with matching or unchecked buttons. For example, mrRetry scripted for a box with Yes
    // and No: mbRetry is not in the mask, so the box is closed as by Escape.
    if (!(buttons & buttonOf(e->answer))) {
        ADD_FAILURE() << "Message box \"" << text.toStdString() << "\" offers " << buttonNames(buttons)
                      << ", which cannot give the scripted answer " << e->answer << " (" << where(e->where)
                      << ")";
        return messageEscapeResult(buttons);
    }
    return e->answer;
}

void ScriptedDialogs::showMessage(const QString& text) {
    take({Kind::PlainMessage, {}, text}, {text});
}

bool ScriptedDialogs::inputQuery(const QString& caption, const QString& prompt, QString& value) {
    // The default value is copied into the log before it can be overwritten below. The scripted
    // part may be found in the prompt or in the caption.
    auto e = take({Kind::Input, caption, prompt, MsgType::Custom, 0, value}, {prompt, caption});
    if (!e || !e->ok)
        return false;
    value = e->value;
    return true;
}

bool ScriptedDialogs::openFileName(const QString& caption, const QString& filter, const QString& initialDir,
                                   QString& path) {
    auto e =
        take({Kind::OpenFile, caption, caption, MsgType::Custom, 0, filter + " | " + initialDir}, {caption});
    if (!e || !e->ok)
        return false;
    path = e->value;
    return true;
}

bool ScriptedDialogs::saveFileName(const QString& caption, const QString& filter, const QString& initialDir,
                                   QString& path) {
    auto e =
        take({Kind::SaveFile, caption, caption, MsgType::Custom, 0, filter + " | " + initialDir}, {caption});
    if (!e || !e->ok)
        return false;
    // path comes in holding the proposed name, so leaving it alone confirms that name.
    if (!e->asProposed)
        path = e->value;
    return true;
}

bool ScriptedDialogs::chooseColor(TColor& color) {
    // The word "colour" is there for the failure message and is not compared, as no texts are
    // passed. The log keeps the colour offered in hexadecimal: a value of 255 is stored as "ff".
    auto e = take(
        {Kind::Color, {}, QStringLiteral("colour"), MsgType::Custom, 0, QString::number(color.value(), 16)},
        {});
    if (!e || !e->ok)
        return false;
    color = e->color;
    return true;
}

bool ScriptedDialogs::printerSetup(const QString& key) {
    // Kept before the script is consulted, so keys of cancelled and unexpected dialogs are listed
    // as well.
    m_printerKeys << key;
    auto e = take({Kind::PrinterSetup, {}, QStringLiteral("printer set-up")}, {});
    if (!e || !e->ok)
        return false;
    if (e->choose) {
        // choose works on a local object; nothing is kept for the key until setChoice writes it
        // back.
        PrinterChoice c = PrinterSettings::choice(key);
        e->choose(c);
        PrinterSettings::setChoice(key, c);
    }
    return true;
}

bool ScriptedDialogs::preview(const ReportDocument& doc) {
    auto e = take({Kind::Preview, {}, doc.title}, {doc.title});
    if (e && e->look)
        e->look(doc);
    // Printing comes after look and needs a matched entry made by expectPreviewPrinted; in other
    // cases the result is false and no print is started.
    return e && e->printPreview && ReportOutput::print(doc);
}

int ScriptedDialogs::showForm(TForm& form) {
    const QString name = form.objectName();
    auto e = take({Kind::Form, QLatin1String(form.metaObject()->className()), name}, {},
                  [&form](const Expectation& next) { return next.formMatches(form); });
    // An unmatched window is answered before PlayShow, so none of its show handlers run.
    if (!e)
        return mrCancel;
    // The show handlers run before the scripted user acts, so the action finds the window in its
    // shown state.
    form.PlayShow();
    if (e->user)
        e->user(form);
    return e->answer;
}

QStringList ScriptedDialogs::messages() const {
    QStringList out;
    for (const Prompt& p : m_shown)
        if (p.kind == Kind::Message || p.kind == Kind::PlainMessage)
            out << p.text;
    return out;
}

// Clearing the script makes a second call report nothing. The log of shown prompts is left as it
// is.
void ScriptedDialogs::verifyAllUsed() {
    for (const Expectation& e : m_script)
        ADD_FAILURE() << "Expected " << kindName(e.kind) << " \"" << e.part.toStdString() << "\" ("
                      << where(e.where) << ") was never shown";
    m_script.clear();
}
