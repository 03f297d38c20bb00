#pragma once
// The MD5 digest of a text's bytes as 32 lower-case hexadecimal characters. Table trailers and the
// keep-alive reply are made with it. Empty, with a log line, when no digest could be made (a crypto library
// without MD5); an empty digest matches nothing.
#include <string>
#include <string_view>

std::string MD5HexString(std::string_view text);
