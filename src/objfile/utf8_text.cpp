/*
 * Copies text while checking each sequence's lead byte and continuation bits: a byte that starts
 * no such sequence becomes '?' and the scan moves on one byte, while ASCII control characters
 * become a blank.
 */
#include "objfile/utf8_text.h"

#include <cstdint>

namespace tv {

namespace {

// The length of the UTF-8 sequence that starts text[at], or 0 when it is not one.
size_t utf8Length(const std::string& text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(at);
    // Continuation bytes (0x80..0xBF), 0xC0, 0xC1 and leads above 0xF4 fall through to 0.
    const size_t length = lead < 0x80                   ? 1
                          : lead >= 0xC2 && lead < 0xE0 ? 2
                          : lead >= 0xE0 && lead < 0xF0 ? 3
                          : lead >= 0xF0 && lead < 0xF5 ? 4
                                                        : 0;
    // A sequence cut off by the text's end is rejected, so its lead turns into '?' and its tail is
    // checked again byte by byte.
    if (length == 0 || at + length > text.size()) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

}  // namespace

std::string cleanUtf8(const std::string& text) {
    std::string out;
    for (size_t at = 0; at < text.size();) {
        const size_t length = utf8Length(text, at);
        const auto c = static_cast<uint8_t>(text[at]);
        if (length == 0) {
            out += '?';
            ++at;
            continue;
        }
        // For example "a\tb" gives "a b", and DEL is blanked too.
        if (length == 1 && (c < 0x20 || c == 0x7F)) {
            out += ' ';
        } else {
            out.append(text, at, length);
        }
        at += length;
    }
    return out;
}

}  // namespace tv
