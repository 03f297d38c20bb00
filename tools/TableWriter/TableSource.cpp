/*
 * Compiles tab-separated text into table files and builds a whole output folder of them. MakeFile
 * takes the lines of one source; ParseRecord splits each into columns and ParseField converts them
 * into a fresh record, which goes to a TableFileWriter. The table's row supplies both the layout
 * and the record, so columns, fields and written bytes follow one order. Faults travel upwards as
 * text, gaining the line number in MakeFile and the file name in BuildTableDataRoot.
 */
#include "tools/TableWriter/TableSource.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRow.h"
#include "GameClient/Table/TableText.h"
#include "Platform/OS/PathResolve.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/OS/WinFormat.h"
#include "tools/TableWriter/TableFileWriter.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <type_traits>
#include <vector>

namespace
{
// Returns one column more than there are tabs, keeping empty ones: "a", two tabs and "b" give "a",
// "" and "b". The views point into line, which must outlive them. Splitting comes before
// unescaping, so an escaped tab inside a text does not start a new column.
std::vector<std::string_view> SplitColumns(std::string_view line)
{
    std::vector<std::string_view> columns;
    size_t start = 0;
    while (true)
    {
        const size_t tab = line.find('\t', start);
        columns.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos)
        {
            return columns;
        }
        start = tab + 1;
    }
}

std::string Unescape(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\\' && i + 1 < text.size())
        {
            const char next = text[++i];
            // A character other than t or n stands for itself, which covers the double backslash
            // and also lets a first text column begin with "\#" without making the line a comment.
            // A single backslash at the very end is kept, as the condition above needs a following
            // character.
            out.push_back(next == 't' ? '\t' : next == 'n' ? '\n' : next);
        }
        else
        {
            out.push_back(text[i]);
        }
    }
    return out;
}

template <class T> bool ParseNumber(std::string_view column, T& value)
{
    // An empty column means zero. The copy gives the C functions the terminator that a view lacks.
    const std::string text(column.empty() ? std::string_view("0") : column);
    char* end = nullptr;
    // The conversion functions set errno on a range error but do not clear it on success, so an
    // old value would make a good number fail.
    errno = 0;
    if constexpr (std::is_floating_point_v<T>)
    {
        value = std::strtof(text.c_str(), &end);
        return errno == 0 && *end == '\0';
    }
    else if constexpr (std::is_signed_v<T>)
    {
        // Parsing in the widest type lets the limits of T be checked afterwards: 200 for an int8_t
        // is parsed, then refused. Base 0 also means that a leading zero selects octal, so 010 is
        // 8. The test on end refuses trailing characters such as in "12a".
        const long long parsed = std::strtoll(text.c_str(), &end, 0);
        value = static_cast<T>(parsed);
        return errno == 0 && *end == '\0' && parsed >= std::numeric_limits<T>::min() &&
               parsed <= std::numeric_limits<T>::max();
    }
    else
    {
        const unsigned long long parsed = std::strtoull(text.c_str(), &end, 0);
        value = static_cast<T>(parsed);
        // strtoull accepts a minus sign and wraps the result around, so the sign is refused
        // explicitly. The value has already been assigned by then; on failure the caller must drop
        // the record, as MakeFile does.
        return errno == 0 && *end == '\0' && text[0] != '-' && parsed <= std::numeric_limits<T>::max();
    }
}

bool ParseField(std::string_view column, void* record, const TableFields::FieldSlot& slot)
{
    using TableFields::FieldAt;
    using TableFields::FieldKind;
    switch (slot.kind)
    {
    case FieldKind::Byte:
        return ParseNumber(column, FieldAt<uint8_t>(record, slot));
    case FieldKind::SignedByte:
        return ParseNumber(column, FieldAt<int8_t>(record, slot));
    case FieldKind::Short:
        return ParseNumber(column, FieldAt<uint16_t>(record, slot));
    case FieldKind::SignedShort:
        return ParseNumber(column, FieldAt<int16_t>(record, slot));
    case FieldKind::Int:
        return ParseNumber(column, FieldAt<uint32_t>(record, slot));
    case FieldKind::SignedInt:
        return ParseNumber(column, FieldAt<int32_t>(record, slot));
    case FieldKind::Float:
        return ParseNumber(column, FieldAt<float>(record, slot));
    case FieldKind::WideText:
    {
        TableText& text = FieldAt<TableText>(record, slot);
        text = OS::Utf8ToUtf16(Unescape(column));
        // The limit applies to the converted text, so an escape such as \t counts as one
        // character, and a text of exactly the limit fits.
        return text.size() <= slot.limit;
    }
    }
    return false;
}

bool ParseRecord(std::string_view line, void* record, const TableFields::FieldLayout& layout, std::string& error)
{
    const std::vector<std::string_view> columns = SplitColumns(line);
    // Checked before any field is parsed, as the loop below uses one index for both lists.
    // Trailing empty columns still need their tabs.
    if (columns.size() != layout.size())
    {
        error = OS::Format("%d columns, the record has %d fields", static_cast<int>(columns.size()),
                           static_cast<int>(layout.size()));
        return false;
    }
    for (size_t index = 0; index < columns.size(); ++index)
    {
        if (!ParseField(columns[index], record, layout[index]))
        {
            // Columns are reported counting from 1, and the precision argument is needed because a
            // view has no terminator.
            error = OS::Format("column %d (\"%.*s\") does not fit its field", static_cast<int>(index + 1),
                               static_cast<int>(columns[index].size()), columns[index].data());
            return false;
        }
    }
    return true;
}

bool MakeFile(const TableRow& row, std::string_view source, std::string& file, std::string& error)
{
    const TableFields::FieldLayout& layout = row.layout();
    TableFileWriter writer;
    std::istringstream lines{std::string(source)};
    std::string line;
    int32_t lineNumber = 0;
    while (std::getline(lines, line))
    {
        // Counted before anything is skipped, so messages give the line's real place in the
        // source.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
        {
            // Sources are read in binary mode, so Windows line ends leave a carriage return here.
            // It must go before the empty-line test, and before it could end up in the last
            // column.
            line.pop_back();
        }
        if (line.empty() || line[0] == '#')
        {
            continue;
        }
        const auto record = row.MakeRecord();
        std::string fault;
        if (!ParseRecord(line, record.get(), layout, fault))
        {
            error = OS::Format("line %d: %s", lineNumber, fault.c_str());
            return false;
        }
        writer.WriteFields(record.get(), layout);
    }
    // Set on success alone, so a failed call leaves the caller's file as it was. A source without
    // records still gives a complete file with a count of zero.
    file = writer.Finish();
    return true;
}

bool ReadWholeFile(const std::string& path, std::string& contents)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    contents = buffer.str();
    return true;
}

bool WriteWholeFile(const std::string& path, const std::string& contents)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    return static_cast<bool>(out);
}

// The file names of a table in every language the configuration knows: one for most tables, one per
// language suffix for the localised ones.
std::set<std::string> FileNamesInEveryLanguage(const char* tableName)
{
    // The language index belongs to the shared CGeneral instance, so it is changed for the loop
    // and put back afterwards. An exit added in between would leave the wrong language set, and
    // other code must not depend on the index meanwhile. The set merges equal names: a table whose
    // name is the same in all ten languages yields one entry.
    CGeneral* general = CGeneral::GetInstance();
    const int32_t configured = general->m_iLanguageIndex;
    std::set<std::string> names;
    constexpr int32_t kLanguageIndexes = 10;
    for (int32_t language = 0; language < kLanguageIndexes; ++language)
    {
        general->m_iLanguageIndex = language;
        std::string name = tableName;
        general->GetLocalizedTableName(name);
        names.insert(name);
    }
    general->m_iLanguageIndex = configured;
    return names;
}

bool MakeDataC(const std::string& sourceFolder, std::string& file, std::string& error)
{
    std::string source;
    int32_t version[3] = {};
    // Without a source file the version stays 0, 0, 0; a file that exists but lacks three numbers
    // is an error.
    if (ReadWholeFile(OS::JoinPath(sourceFolder, "Data_c.tsv"), source))
    {
        std::istringstream numbers(source);
        if (!(numbers >> version[0] >> version[1] >> version[2]))
        {
            error = "Data_c.tsv: three numbers expected";
            return false;
        }
    }
    file = MakeDataCFile(version[0], version[1], version[2]);
    return true;
}
} // namespace

bool MakeTableFileFromSource(std::string_view tableName, std::string_view source, std::string& file, std::string& error)
{
    for (const TableRow& row : GameTableManager::GetTableRows())
    {
        if (tableName == row.name)
        {
            return MakeFile(row, source, file, error);
        }
    }
    error = "no such table";
    return false;
}

bool BuildTableDataRoot(const std::string& sourceFolder, const std::string& outputFolder, std::string& error)
{
    std::error_code ignored;
    // A failure here is not reported at this point, but shows when the first file cannot be
    // written.
    std::filesystem::create_directories(outputFolder, ignored);
    std::string dataC;
    if (!MakeDataC(sourceFolder, dataC, error) || !WriteWholeFile(OS::JoinPath(outputFolder, "Data_c.res"), dataC))
    {
        // An error still empty means that MakeDataC succeeded and the write failed, so the caller
        // must pass error in empty.
        error = error.empty() ? "cannot write Data_c.res" : error;
        return false;
    }
    for (const TableRow& row : GameTableManager::GetTableRows())
    {
        std::string source;
        // The result is deliberately unused: a missing source leaves the string empty, and the
        // table is then written with no records.
        ReadWholeFile(OS::JoinPath(sourceFolder, std::string(row.name) + ".tsv"), source);
        std::string file;
        std::string fault;
        if (!MakeFile(row, source, file, fault))
        {
            error = OS::Format("%s.tsv: %s", row.name, fault.c_str());
            return false;
        }
        // The table is built once and the same bytes are stored under each name. Files written
        // before a later fault remain in the folder.
        for (const std::string& fileName : FileNamesInEveryLanguage(row.name))
        {
            const std::string path = OS::JoinPath(outputFolder, fileName + ".res");
            if (!WriteWholeFile(path, file))
            {
                error = "cannot write " + path;
                return false;
            }
        }
    }
    return true;
}
