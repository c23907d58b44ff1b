#pragma once
#include <QString>
#include <QVariant>
#include <array>
#include <optional>

// The pools of a race entry: eleven stakes in the RACEENTRY columns POOL1 to POOL11, each holding its
// stake in whole cents as decimal text (empty when not entered), and POOL "X" when any is entered.
// One table drives the pools dialog (boxes and captions), the update that writes them and the
// reading back; money is whole cents throughout, never floating point.
namespace PoolStake {

struct Pool {
    const char* box;     // the dialog's check box (CheckBoxN)
    const char* caption; // its caption
    const char* column;  // RACEENTRY column
    int cents;           // the stake
};

inline constexpr int Count = 11;

// In the dialog's tab order: the first six down the left column, the last five down the right one.
// The column numbers follow no stake order ("$1.50" is POOL11).
extern const std::array<Pool, Count> Pools;

// The flag column written beside the stakes.
inline constexpr char FlagColumn[] = "POOL";
inline constexpr char FlagEntered[] = "X";

using Ticked = std::array<bool, Count>; // by table row

// "12" for 12 cents.
QString stakeText(int cents);

// The statement that writes the flag and the eleven stakes of one entry, found by keyColumn
// ("xkey", or "KEY" in the oldest layout); bind updateValues.
QString updateStatement(const QString& keyColumn);
// The flag, then each pool's stake text or an empty text, in table order, then the key.
QVariantList updateValues(const Ticked& ticked, const QVariant& key);

// A stored stake read back: no value for NULL or an empty text (not entered); the cents for a
// whole number (surrounding blanks allowed). Any other text throws CorvaneError: a stake is never
// guessed, so "0.50" is an error and not 0.
std::optional<int> readStake(const QVariant& stored);

// The sum of an entry's entered stakes in cents; texts in table order. Throws as readStake.
int entryTotal(const std::array<QVariant, Count>& stored);

} // namespace PoolStake
