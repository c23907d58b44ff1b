#pragma once

class QTabWidget;

// Tabs padded about as narrowly as on the flyer's old desktop (5 pixels either side of the caption
// instead of the style's 12), so a page control's tabs all stay in sight in a window laid out for
// that desktop.
void CompactTabs(QTabWidget* tabs);
