#pragma once
// Readable sources of table files: one line per record, its fields in file order separated by tabs (the
// elements of a run each take a column). Numbers are decimal (a leading 0x reads hexadecimal); texts are
// UTF-8 with \t, \n and \\ for a tab, a line break and a backslash. Empty lines and lines starting with '#'
// are skipped.
#include <string>
#include <string_view>

// The table file of one table's source; false with a message naming the line when a line does not fit.
bool MakeTableFileFromSource(std::string_view tableName, std::string_view source, std::string& file,
                             std::string& error);

// Writes "Data_c" and every table into the output folder, each from "<table>.tsv" in the source folder when
// there is one and empty otherwise; "Data_c.tsv" holds the three version numbers. A localised table is
// written under the file name of every language. False with a message at the first fault.
bool BuildTableDataRoot(const std::string& sourceFolder, const std::string& outputFolder, std::string& error);
