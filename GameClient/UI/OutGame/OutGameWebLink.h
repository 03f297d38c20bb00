#pragma once
// Web pages the out-game screens open from a movie's link or a table text, and the rule for the shop's page.
#include <string_view>

// An absolute http or https address (the scheme in any case) with a host, without spaces, control characters or
// quotes.
bool IsWebAddress(std::string_view address);

// Opens the page only when the text is an absolute http or https address without spaces or control
// characters, handing the address to the platform's URL opener as its one argument; false otherwise.
bool OpenWebLink(std::u16string_view link);

// A shop page is opened only from an https address without spaces or control characters whose host is one of
// the comma-separated hosts of the configuration (compared without regard to case); an empty list allows none.
bool IsShopAddress(std::string_view address, std::string_view allowedHosts);
