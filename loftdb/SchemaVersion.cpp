/*
 * Reads a stored version as a double and compares it with a rung's threshold in extended
 * precision.
 */
#include "SchemaVersion.h"
#include "Regional.h"

namespace SchemaVersion {

bool parse(const QString& text, double& value) {
    return Regional::tryStrToFloat(text, value);
}

bool runs(double value, const Rung& rung) {
    return static_cast<long double>(value) < rung.threshold;
}

} // namespace SchemaVersion
