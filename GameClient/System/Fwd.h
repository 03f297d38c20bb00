#pragma once
// Forward declarations of the application core.
class CGeneral;
class IGeneralOptionLink;
struct GeneralGraphicSettings;
