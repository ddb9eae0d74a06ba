/*
 * Converts between Windows-1252 codes and Unicode: only codes 0x80..0x9F go through the table,
 * every other code maps to the character of the same number, and decoding applies that to each
 * byte.
 */
#include "windows1252.h"

namespace {

// Codes 0x80..0x9F; every other code is the Unicode character of the same number.
constexpr char16_t highControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

}  // namespace

char32_t windows1252Character(int code)
{
    if (code >= 0x80 && code <= 0x9F)
        return highControls[code - 0x80];
    // Only the low eight bits of a code outside the table's range count.
    return static_cast<char32_t>(code & 0xFF);
}

int windows1252Code(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<int>(character);
    // A linear search of the 32 entries, which also finds the unassigned codes stored as
    // themselves, so they convert back.
    for (int i = 0; i < 32; ++i) {
        if (highControls[i] == character)
            return 0x80 + i;
    }
    return -1;
}

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(static_cast<char16_t>(windows1252Character(static_cast<unsigned char>(byte))));
    return text;
}
