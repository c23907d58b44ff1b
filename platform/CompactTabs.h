#pragma once

class QTabWidget;

// Tabs padded as narrowly as on the flyer's old desktop (6 pixels either side of the caption
// instead of the style's wider padding), so a page control's tabs all stay in sight in a window
// laid out for that desktop.
void CompactTabs(QTabWidget* tabs);
