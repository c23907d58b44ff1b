#pragma once
#include <QString>
#include <QStringList>

// The sheet codes CORVANES prints, in the order the run tests them. Compared exactly, letter case
// counting. The empty code prints the plain list.
namespace ESheetCodes {

const QStringList& all();
// Whether code is one of them (the empty code is not).
bool known(const QString& code);

} // namespace ESheetCodes
