#pragma once
// What the sign-in hand-off needs of the rest of the client: the request senders of the client socket, the
// game connection's local address, the local player's input and the cash-shop wait box. Start-up installs
// them (rows of SignInServicesHooks.inc); an unbound one answers its neutral value (nothing is sent, the
// address counts as "0.0.0.0").
#include <cstdint>
#include <string>

#include "GameClient/System/Hook.h"

struct STXQLoginInfo;

struct SignInServices
{
#define QM_HOOK_OWNER_NAME "SignInServices"
#define QM_HOOK_ROWS "GameClient/System/SignInServicesHooks.inc"
#include "GameClient/System/HookStructBody.inc"
};
