#pragma once
#include <QChar>
#include <bitset>
#include <initializer_list>

// A set of 8-bit characters, as delimiter sets are passed. A character above 255 is never a member.
class CharSet {
public:
    constexpr CharSet() = default;
    CharSet(std::initializer_list<char> chars) {
        for (char c : chars)
            m_bits.set(static_cast<unsigned char>(c));
    }
    bool contains(QChar c) const { return c.unicode() < 256 && m_bits.test(c.unicode()); }

private:
    std::bitset<256> m_bits;
};
