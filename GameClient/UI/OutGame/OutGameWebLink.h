#pragma once
// Web pages the out-game screens open from a movie's link or a table text.
#include <string_view>

// Opens the page only when the text is an absolute http or https address without spaces or control
// characters, handing the address to the platform's URL opener as its one argument; false otherwise.
bool OpenWebLink(std::u16string_view link);
