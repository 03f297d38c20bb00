#pragma once
// The text a kick-out box shows for the server's reason: a UI text by reason, the server's own message for
// reason 6, and for any other reason the server's message (or UI text 49613 without one) followed by "-[reason]".
#include <cstdint>
#include <string>

std::u16string KickOutText(int32_t reason, const std::u16string& carried);
