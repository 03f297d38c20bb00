#pragma once
// The packing information "GameEtc\packinginfo.dat": which packed content lies under which archive path.
// Read at start-up when archives are used; without it (or without archives) the engine resolves packed
// content without metadata.
#include <cstdint>
#include <string>

// True when the metadata was read and handed to the file system.
bool LoadPackingInfo(const std::string& dataRoot, int32_t archiveMode);
