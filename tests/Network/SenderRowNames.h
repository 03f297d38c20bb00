#pragma once
// The names of the senders that are rows of their family's list (GameClient/Network/Senders/*.inc), read from
// the lists themselves.
#include <string>
#include <vector>

namespace Testing
{
inline std::vector<std::string> RowSenderNames()
{
#define QM_NAMED_SENDER(name, ...) #name,
#define QM_SENDER(command, ...) "send_eSUB_CMD_" #command,
#define QM_FLAGGED_SENDER(command, ...) "send_eSUB_CMD_" #command,
#define QM_LOGGED_SENDER(command, ...) "send_eSUB_CMD_" #command,
#define QM_OWN_SENDER(...)
    return {
#include "GameClient/Network/Senders/SenderFamilies.inc"
    };
#undef QM_NAMED_SENDER
#undef QM_SENDER
#undef QM_FLAGGED_SENDER
#undef QM_LOGGED_SENDER
#undef QM_OWN_SENDER
}
} // namespace Testing
