#pragma once
#include "TMainFormBase.h"
#include <array>

class QLabel;
class Query;
class TBorder;
class TJvBackground;
class TOffice97Button;
class TPDJButton;

// The main window (form variable mainform): five group buttons, the four group panels, the twelve
// menu entries of the Racing and Utilities panels, and the one connection of the program. Every
// function is a modal window of its own; an entry whose window is not built is disabled.
class Tmainform : public TMainFormBase {
    Q_OBJECT
public:
    explicit Tmainform(QWidget* parent = nullptr);
    ~Tmainform() override;

    // Design size of the window; autosizeall takes the screen's size and scales from here.
    static constexpr int designWidth = 640, designHeight = 480;

    Query* ADOQuery2 = nullptr; // the race check of Race Entries

    TBorder* Panel2 = nullptr; // Birds
    TBorder* Panel3 = nullptr; // Breeding
    TBorder* Panel4 = nullptr; // Racing
    TBorder* Panel5 = nullptr; // Utilities
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;

    TPDJButton* rButton1 = nullptr; // Birds
    TPDJButton* rButton2 = nullptr; // Breeding
    TPDJButton* rButton3 = nullptr; // Racing
    TPDJButton* rButton4 = nullptr; // Utilities
    TPDJButton* rbutton5 = nullptr; // Exit

    // Panel4
    TOffice97Button* Off97Button5 = nullptr; // Race Entries
    TOffice97Button* Off97Button3 = nullptr; // Race Results
    TOffice97Button* Off97Button4 = nullptr; // Racing Spreadsheet and Planner
    TOffice97Button* Off97Button7 = nullptr; // Race Groups
    // Panel5
    TOffice97Button* Off97Button14 = nullptr;   // Change Lofts
    TOffice97Button* Off97Button9 = nullptr;    // Sale Catalogue Generator
    TOffice97Button* Off97Button13 = nullptr;   // Contacts Database
    TOffice97Button* Off97Button12 = nullptr;   // Loft Details
    TOffice97Button* Off97Button15 = nullptr;   // Pigeon Colors
    TOffice97Button* Off97Button11 = nullptr;   // Software Version and Contact Info
    TOffice97Button* Off97Button10 = nullptr;   // Backup and Restore
    TOffice97Button* Office97Button1 = nullptr; // Feed Calculator

    TJvBackground* JvBackground1 = nullptr;

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void autosizeall();

    void rButton1MouseOver();
    void rButton2MouseOver();
    void rButton3MouseOver();
    void rButton4MouseOver();
    void rbutton5MouseOver();

    void Button22Click();      // Birds
    void Button5Click();       // Breeding
    void Button10Click();      // Race Entries
    void Button12Click();      // Race Results
    void Button1Click();       // Racing Spreadsheet and Planner
    void Button2Click();       // Race Groups
    void Off97Button14Click(); // Change Lofts
    void CatalogueClick();
    void ContactClick();
    void LoftDetailsClick();
    void Button47Click();   // Pigeon Colors
    void PDJButton4Click(); // Software Version and Contact Info
    void BackupClick();
    void Office97Button1Click(); // Feed Calculator
    void rbutton5Click();        // Exit

    // Enables each entry whose window exists (by form variable) and disables the others.
    void enableEntries();

private:
    // Within the work area with the window manager's frame, centred there, the group panels and
    // buttons placed for the width it has.
    void fitWorkArea();
    bool m_shownOnce = false;
    void buildUi();
    void connectSignals();
    void showPanel(TBorder* panel);
    // Shows the window of a form variable modally; nothing when it is not built.
    void showWindow(const char* formVariable);
    void drawPicture(const TBorder* panel);
};
