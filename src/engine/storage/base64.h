#pragma once

#include <string>
#include <string_view>

namespace cinnabar {

/// The standard alphabet with padding, without line breaks.
std::string ToBase64(std::string_view bytes);
/// Throws on a character outside the alphabet.
std::string FromBase64(std::string_view text);

}  // namespace cinnabar
