#pragma once
#include "TForm.h"
#include <QString>
#include <array>
#include <functional>
#include <map>

class Connection;
class PedigreeLayout;
class Query;
class QLabel;
class QWidget;
class TPDJButton;
struct PedigreeStyleRow;
struct PedigreeSource;

// The selected style of the pedigree style window: 0 at start, then the code of the last style
// chosen (PedigreeStyles); set by the style buttons and by every show (11), read by Print and
// Create PDF.
extern int PedigreeStyle;

// Takes the mark off every style button and hides every preview (through the window PedPrint).
void ResetStyleButtons();

// "Pedigree Style" (PedPrint): the flyer picks one of the styles, each of which fills its layouts from
// the pedigree window at once, then prints them or writes them into one PDF file. The pedigree
// window's Print and Blank open it modally; every show selects and fills "5 Generation Painting A".
class TPedPrint : public TForm {
    Q_OBJECT
public:
    explicit TPedPrint(Connection& database1, QWidget* parent = nullptr);

    // The lookup query of every fill, on the main window's connection.
    Query* Query1;
    // What the fills read the loft through: Query1 (tests put a failing loft here).
    std::function<PedigreeSource(Query&)> loftOf;

    QLabel *Label1, *Label2, *Label3, *Label4;
    QWidget *Panel1, *Panel2;
    TPDJButton* PDJButton16; // Cancel
    TPDJButton* PDJButton17; // Create PDF
    TPDJButton* PDJButton18; // Print

    // A style's button (PDJButton<code>) and its preview (Image1 to Image12); nullptr for no style.
    TPDJButton* styleButton(int code) const;
    QLabel* preview(int code) const;

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;

    void PDJButton1Click() { selectStyle(1); }
    void PDJButton2Click() { selectStyle(2); }
    void PDJButton4Click() { selectStyle(4); }
    void PDJButton6Click() { selectStyle(6); }
    void PDJButton7Click() { selectStyle(7); }
    void PDJButton9Click() { selectStyle(9); }
    void PDJButton10Click() { selectStyle(10); }
    void PDJButton11Click() { selectStyle(11); }
    void PDJButton12Click() { selectStyle(12); }
    void PDJButton13Click() { selectStyle(13); }
    void PDJButton14Click() { selectStyle(14); }
    void PDJButton15Click() { selectStyle(15); }
    void PDJButton16Click(); // Cancel
    void PDJButton17Click(); // Create PDF
    void PDJButton18Click(); // Print

    // The layout of a form variable ("PrintPed5GenNew"); an error when it was not made.
    static PedigreeLayout& layout(const QString& formVariable);
    // Prints the layouts in turn, each after its set-up dialog; Cancel there stops before that layout.
    // Whether any was printed.
    static bool printLayouts(const QStringList& formVariables);
    // Writes the layouts into one PDF file: path with a final ".pdf" (any case) dropped, ".pdf" added.
    // The file's path.
    static QString exportLayouts(const QStringList& formVariables, QString path);
    // The name Create PDF proposes in the install folder for a ring text: "/", "\\" and ".." become "-".
    static QString proposedName(QString ring);

private:
    std::array<TPDJButton*, 16> m_styleButtons{}; // by code
    std::array<QLabel*, 13> m_previews{};         // by image number
    std::map<int, QString> m_failed;              // styles whose last fill failed, with the error

    void buildUi();
    // Marks the style, shows its preview, fills its layouts (all or nothing).
    void selectStyle(int code);
    void mark(const PedigreeStyleRow& row);
    void drawPreview(const PedigreeStyleRow& row);
    // The selected style's row when it can be output; otherwise says why and gives nullptr.
    const PedigreeStyleRow* outputRow();
};
