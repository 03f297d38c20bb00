#pragma once
// The developer's consistency check of the item table: icons and models whose files are missing, classify
// records that do not exist, and roll-up items that do not match their item. The result is a report file in
// the data root, opened in the text editor.
#include <cstdint>
#include <string>
#include <vector>

class GameTableManager;

class ItemTableCheck
{
public:
    struct Line
    {
        uint32_t itemId = 0;
        std::string text;
        bool operator==(const Line&) const = default;
    };
    struct Lists
    {
        std::vector<Line> icons;
        std::vector<Line> models;
        std::vector<Line> classifies;
        std::vector<Line> rollups;
    };

    // Walks every item in key order; missing records become lines, never failures.
    static Lists Collect(const GameTableManager& tables);
    static std::string FormatReport(const Lists& lists);
    // Logs the start and end, writes "%s/ItemTable_MissingData_<local time>.txt" and asks the shell to open it
    // (also when the file could not be written). Returns the report path.
    static std::string Run(const GameTableManager& tables, const std::string& dataRoot);
};
