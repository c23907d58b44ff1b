/*
 * Names each kind of page item as plain text, with "?" for a value outside the enum.
 */
#include "ReportItem.h"

const char* ReportItem::kindName(Kind k) {
    switch (k) {
    case Kind::Fill: return "fill";
    case Kind::Rect: return "rect";
    case Kind::Line: return "line";
    case Kind::Text: return "text";
    case Kind::Image: return "image";
    case Kind::Art: return "art";
    }
    return "?";
}
