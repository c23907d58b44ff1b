#pragma once
#include "CharSet.h"
#include <QString>

// The n-th word of s (counted from 1), a word being a run of characters outside delims; runs of
// delimiters separate like one, leading and trailing ones are ignored. Empty when n < 1 or s has
// fewer words. A ring text "NSW-2005-123" splits on RingDelims into prefix, year and number;
// an empty part is skipped, so "-2005-123" gives "2005" as word 1.
QString ExtractWord(int n, const QString& s, const CharSet& delims);

inline const CharSet RingDelims{'-'};
