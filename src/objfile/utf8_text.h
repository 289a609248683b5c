// Text from outside (a file name) made fit for a file format that demands UTF-8: bytes that
// are not UTF-8 become '?', control characters blanks.
#pragma once

#include <string>

namespace tv {

std::string cleanUtf8(const std::string& text);

}  // namespace tv
