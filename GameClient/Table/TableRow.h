#pragma once
// A table without its record type: its name, the layout of its record's fields, and how a record is made and
// freed. The tools and tests that treat every table alike go through these rows (GameTableManager::GetTableRows),
// so that the per-record templates are instantiated once, in the table manager's own source.
#include "GameClient/Table/TableFields.h"

#include <memory>

struct TableRecordDeleter
{
    void (*destroy)(void*) = nullptr;
    void operator()(void* record) const { destroy(record); }
};

struct TableRow
{
    const char* name;
    const TableFields::FieldLayout& (*layout)();
    void* (*create)(); // a record in its constructed state
    void (*destroy)(void* record);

    // A new record of the table, in its constructed state, freed with its own type.
    std::unique_ptr<void, TableRecordDeleter> MakeRecord() const { return {create(), TableRecordDeleter{destroy}}; }
};
