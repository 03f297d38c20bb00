#pragma once
// Test hooks of the application core. Only tests include this header.
class CGeneral;

namespace GeneralTesting
{
// CGeneral::GetInstance answers with this configuration (one a test built over its own data root) until it is
// called with null; the process's own configuration is then never built from the test's current directory.
void UseInstance(CGeneral* general);
} // namespace GeneralTesting
