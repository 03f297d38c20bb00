#pragma once
// Quitting: the process-wide flag that the crash handler reads from its own thread, and the goodbye that the
// game server hears while the connection still stands.
class CGeneral;

// Marks the process as quitting and, after a login on a game server, tells the server the client leaves (the
// world leave request (4,25) of the client socket). The configuration gives the network mode, the offline
// switch, the ready byte and the account key that decide it.
void PrepareQuit(const CGeneral& general);
bool IsQuitting();
// A new start-up is not quitting, whatever the run before it did.
void ClearQuitting();
