#pragma once
// The crash handler. When the process dies of a fatal signal (or a check reports an invalid parameter) it
// writes three files into the data root: a text dump of the fault (in place of a minidump), the system
// report and the debug log's history; then it starts the report uploader that lies beside the executable,
// with the launch token as its only argument, and hands it the 1444-byte CrashReportRecord on its standard
// input. The report is written on the handler's own thread, never inside the signal handler, at most once
// per process and never after the process has started to quit.
//
// Report files are named "<data root>/<application>_<owner>_<n> <month>-<day> <hour>-<minute>-<second>_
// <language>" followed by ".dmp", "_sys.txt" or "_logHistory.txt"; the owner name keeps only letters,
// digits, '-' and '_'. Installation deletes report files of these forms that are older than 5 days.
#include <cstdint>
#include <string>
#include <string_view>

class CGeneral;
namespace OS
{
struct CrashInfo;
}

// The report server and the uploader, from "CrashReport.ini" [CrashReport] in the data root; each key
// missing there keeps the value the client shipped with.
struct CrashReportSettings
{
    std::string serverAddress = "127.0.0.1";
    std::string accessText1 = "QMCrashReportAccount";
    std::string accessText2 = "QMCrashReport1";
    std::string uploaderFileName = "QMCrashUploader";
    std::string launchToken = "QMCRSH";

    static CrashReportSettings Read(const std::string& dataRoot);
};

// Installs the handler; the data root is the current directory. Called once, at start-up.
bool InstallCrashHandler(const char* applicationName);
// The configuration whose language, version, revision, account id and quitting flag the report reads;
// CGeneral::GetInstance() unless set. Not owned.
void SetCrashReportConfiguration(const CGeneral* general);
// No report is made after this (the main window's close, the process's quitting).
void SuppressCrashReports();
// Reports are made again: a new main window is open.
void ResumeCrashReports();
bool AreCrashReportsSuppressed();

// Reports a fault that did not come from a signal and waits for the report; returns 1.
int32_t CrashExceptionFilter(const OS::CrashInfo* crash);
// Writes the report files and hands the record to the uploader; returns 1.
int32_t CrashDumpThread(const OS::CrashInfo* crash);
// Reports an invalid parameter found by a check (code 0xC0000417); the process goes on.
void CrashInvalidParameterHandler();
// Deletes the report files in the data root that are older than the given number of days.
void DeleteOldCrashFiles(int32_t days);
// Whether a file name is one of the report's own name forms for the application.
bool IsCrashReportFileName(std::string_view applicationName, std::string_view fileName);
// The owner name as report file names carry it.
std::string SanitizeOwnerName(std::string_view owner);
