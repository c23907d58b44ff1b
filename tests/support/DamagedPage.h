#pragma once
#include <QString>

// A loft file damaged as a failing disk or a stray write would leave it: 64 bytes overwritten inside
// one page. The file must be closed. Each returns the page overwritten (0 when there is none).
namespace DamagedPage {

// The middle of the records of a leaf page (the middle one) of the table or index name.
int overwriteRecords(const QString& hostPath, const QString& name);
// The start of the first page of the list of free pages.
int overwriteFreeList(const QString& hostPath);

} // namespace DamagedPage
