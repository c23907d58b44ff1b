#pragma once
#include "ReportDocument.h"
#include <QDialog>

class QLabel;
class QPushButton;
class QScrollArea;

// The preview window: one page of a laid-out report at a time, paged with First / Prior / Next / Last,
// shown whole, at page width or at full size, and printed with Print (after the printer set-up dialog).
class ReportPreview : public QDialog {
    Q_OBJECT
public:
    enum class Zoom { WholePage, PageWidth, FullSize };

    explicit ReportPreview(ReportDocument doc, QWidget* parent = nullptr);

    int currentPage() const { return m_page; } // 0-based
    // Whether a job was printed from the window.
    bool printed() const { return m_printed; }
    void showPage(int page);
    void setZoom(Zoom zoom);
    // Device pixels per inch the page is drawn at for the present zoom.
    double pageDpi() const;

    QPushButton* FirstButton;
    QPushButton* PriorButton;
    QPushButton* NextButton;
    QPushButton* LastButton;
    QPushButton* WholePageButton;
    QPushButton* PageWidthButton;
    QPushButton* FullSizeButton;
    QPushButton* PrintButton;
    QPushButton* CloseButton;
    QLabel* PageLabel;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildUi();
    void connectSignals();
    void refresh();
    void PrintButtonClick();

    ReportDocument m_doc;
    int m_page = 0;
    Zoom m_zoom = Zoom::WholePage;
    bool m_printed = false;
    QScrollArea* m_scroll = nullptr;
    QLabel* m_view = nullptr;
};
