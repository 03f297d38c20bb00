#pragma once
// Decides which data directories the client searches: loose files under "..\Assets" (archive mode 0), or the
// ".v"/".vArc" archives found under the data root (mode 1), plus ".\Localization" (mode 2); the shared
// archive comes last in every mode. The world manager owns one and calls it at start-up and shutdown.
#include <cstdint>
#include <string>
#include <vector>

class DataDirectoryRegistrar
{
public:
    void AddDataDirectories(int32_t archiveMode, const std::string& dataRoot) const;
    // Removes what AddDataDirectories added, except ".\Localization" (shutdown drops every directory later).
    void RemoveDataDirectories(int32_t archiveMode, const std::string& dataRoot) const;

    // The archives below the data root, as paths relative to it, in the order a folder walk finds them.
    static std::vector<std::string> ScanArchives(const std::string& dataRoot);
};
