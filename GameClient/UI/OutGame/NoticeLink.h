#pragma once
// Opens a notice link (from a movie or a table) in the browser. Only an absolute http or https address
// without blanks or control characters is opened, and it goes to the platform's URL opener as one argument;
// anything else is refused with a log line. False when refused.
#include <string_view>

bool OpenNoticeLink(std::string_view url);
bool IsOpenableNoticeLink(std::string_view url);
