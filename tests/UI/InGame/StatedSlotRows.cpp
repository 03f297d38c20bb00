#include "tests/UI/InGame/StatedSlotRows.h"

namespace Testing
{
namespace
{
// Filled while the test program starts, before any test runs; the list lives as long as the program.
std::vector<ExpectedSlot>& Rows()
{
    static std::vector<ExpectedSlot> rows;
    return rows;
}
} // namespace

bool StateSlotRow(ExpectedSlot row)
{
    Rows().push_back(std::move(row));
    return true;
}

const std::vector<ExpectedSlot>& StatedSlotRows()
{
    return Rows();
}
} // namespace Testing
