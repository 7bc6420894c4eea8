/*
 * Turns bytes into Base64 text and back through a bit buffer that takes whole units in and gives
 * whole units out.
 */
#include "engine/storage/base64.h"

#include <stdexcept>

namespace cinnabar {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (count += 8; count >= 6; count -= 6) text += ALPHABET[bits >> (count - 6) & 63];
    }
    // One or two bits groups remain after an uneven end: a single byte leaves 2 bits, padded with
    // zeros to 6.
    if (count > 0) text += ALPHABET[bits << (6 - count) & 63];
    // The unsigned negation counts up to the next multiple of four: 2 digits get 2 signs, 4 get
    // none.
    text.append(-text.size() % 4, '=');
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    // For empty text or padding alone, npos + 1 wraps to 0 and the loop sees nothing.
    for (const char character : text.substr(0, text.find_last_not_of('=') + 1)) {
        const std::size_t digit = ALPHABET.find(character);
        if (digit == ALPHABET.npos) throw std::runtime_error("not Base64");
        bits = bits << 6 | digit;
        if ((count += 6) >= 8) bytes += static_cast<char>(bits >> (count -= 8));
    }
    return bytes;
}

}  // namespace cinnabar
