#pragma once
// One search of the market as the form holds it: the page, the item chosen from the name completion, the category,
// the class, the level bounds, the price bound, the enhancement step and the position in the grade list.
#include <cstdint>

struct ExchangeSearchCondition
{
    int32_t page = 1;
    int32_t itemId = 0;
    int32_t mainCategory = -1;
    int32_t subCategory = -1;
    int32_t classId = 0;
    int32_t minLevel = 0;
    int32_t maxLevel = 0;
    int64_t priceLimit = 0;
    int32_t step = 0;
    int32_t gradeIndex = 0;

    void Reset() { *this = ExchangeSearchCondition{}; }
    void CopyFrom(const ExchangeSearchCondition& other) { *this = other; }
    // Whether another search would ask for something else; the page is not a filter.
    bool Differs(const ExchangeSearchCondition& other) const
    {
        return itemId != other.itemId || mainCategory != other.mainCategory || subCategory != other.subCategory ||
               classId != other.classId || minLevel != other.minLevel || maxLevel != other.maxLevel ||
               gradeIndex != other.gradeIndex || priceLimit != other.priceLimit || step != other.step;
    }
    // No filter of the form is set (the category and the chosen item are not filters).
    bool IsConditionEmpty() const
    {
        return classId <= 0 && minLevel <= 0 && maxLevel <= 0 && gradeIndex <= 0 && priceLimit <= 0 && step <= 0;
    }
};
