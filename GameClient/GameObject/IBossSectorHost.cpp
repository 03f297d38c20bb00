/*
 * Holds one unowned host pointer, null until Install; a later Install replaces it.
 */
#include "GameClient/GameObject/IBossSectorHost.h"

namespace
{
IBossSectorHost* g_bossSectorHost = nullptr;
} // namespace

void IBossSectorHost::Install(IBossSectorHost* host)
{
    g_bossSectorHost = host;
}

IBossSectorHost* IBossSectorHost::Get()
{
    return g_bossSectorHost;
}
