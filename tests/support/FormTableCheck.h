#pragma once
#include <QStringList>

class ReportForm;

// What every form table must hold, whatever its family: names unique without regard to case, every
// item's anchor inside its band (or page) and nothing of it below the band's bottom, the bands within
// the printable height (an oversize band into the bottom margin, or scaled where it would pass the
// paper's edge), every font drawn by an installed face,
// and every name a fill writes present.
// Returns one line per problem; empty when the table is sound.
namespace FormTableCheck {
QStringList problems(const ReportForm& form, const QStringList& filledNames = {});
}
