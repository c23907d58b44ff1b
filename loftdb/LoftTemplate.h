#pragma once
#include <QString>

// The empty template loft (loftdb/template.sql, compiled in): the tables of the oldest layout with
// params' one row. Only the installation and the tests make loft files from it; the program never
// creates a loft.
namespace LoftTemplate {

// The script that builds the template.
QString script();

// Builds a template loft at hostPath (a host path); the folder must exist. Fails with CorvaneError
// when the file exists (it is never replaced) or cannot be written; never leaves a half-made file.
void create(const QString& hostPath);

} // namespace LoftTemplate
