#pragma once
// The transport's console lines and the bounded wide formatting that the UI code shares with it.
#include <cstddef>

// "<MM/DD hh:mm:ss>:text" on the standard output; a text longer than 1022 characters is not printed.
void PrintTimestampedLog(const char* format, ...);
// Formats into a buffer of 1024 characters; a text that does not fit leaves the buffer empty.
void WideFormat1024(char16_t* buffer, const char16_t* format, ...);
