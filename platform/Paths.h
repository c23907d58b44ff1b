#pragma once
#include <QString>

// Where the program's files live. A Windows path with a drive ("C:\Halvik\Corvane\corvan0.mdb")
// maps to <root>/<drive>/<rest> with every component lower-cased and "\" turned into "/";
// "progra~1" is the same folder as "program files". A host path (starting with "/") is kept.
namespace Paths {

// $CORVANE_ROOT when set, else $XDG_DATA_HOME/corvane (default ~/.local/share/corvane). No trailing "/".
QString root();

// The host path of a Windows or host path. An empty text maps to an empty text.
QString host(const QString& path);

// The install folder C:\Halvik\Corvane\ and the loft file of loft n ("0".."3"), as Windows paths.
inline QString installFolder() { return QStringLiteral("C:\\Halvik\\Corvane\\"); }
inline QString loftFile(const QString& n) { return installFolder() + "corvan" + n + ".mdb"; }

} // namespace Paths
