#pragma once
#include <QStringList>

class ReportForm;

// What every form table must hold, whatever its family: names unique without regard to case, every
// item's anchor inside its band (or page), the bands within the printable height unless one is marked
// oversize, every font drawn by an installed face, and every name a fill writes present.
// Returns one line per problem; empty when the table is sound.
namespace FormTableCheck {
QStringList problems(const ReportForm& form, const QStringList& filledNames = {});
}
