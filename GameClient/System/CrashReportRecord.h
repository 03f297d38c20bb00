#pragma once
// The record handed to the report uploader: the three report files, the language, the report time, the
// faulting instruction, the account and the report server's settings. 1444 bytes, little-endian; texts are
// zero-terminated and zero-padded.
#include <bit>
#include <cstddef>
#include <cstdint>

struct CrashReportRecord
{
    static constexpr size_t kPathSize = 260;
    static constexpr size_t kServerTextSize = 128;

    char dumpPath[kPathSize];
    char logHistoryPath[kPathSize];
    char systemReportPath[kPathSize];
    char languageName[kPathSize];
    uint16_t month;
    uint16_t day;
    uint16_t hour;
    uint16_t minute;
    uint16_t second;
    uint16_t reserved;
    uint32_t instructionAddress; // the low 32 bits of the faulting instruction's address
    uint32_t accountId;
    char serverAddress[kServerTextSize];
    char accessText1[kServerTextSize];
    char accessText2[kServerTextSize];
};

static_assert(std::endian::native == std::endian::little, "the uploader reads the record little-endian");
static_assert(sizeof(CrashReportRecord) == 1444);
static_assert(offsetof(CrashReportRecord, logHistoryPath) == 260);
static_assert(offsetof(CrashReportRecord, systemReportPath) == 520);
static_assert(offsetof(CrashReportRecord, languageName) == 780);
static_assert(offsetof(CrashReportRecord, month) == 1040);
static_assert(offsetof(CrashReportRecord, reserved) == 1050);
static_assert(offsetof(CrashReportRecord, instructionAddress) == 1052);
static_assert(offsetof(CrashReportRecord, accountId) == 1056);
static_assert(offsetof(CrashReportRecord, serverAddress) == 1060);
static_assert(offsetof(CrashReportRecord, accessText1) == 1188);
static_assert(offsetof(CrashReportRecord, accessText2) == 1316);
