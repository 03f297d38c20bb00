/*
 * Writes a crash report for the first fatal failure of the process and hands its details to a
 * separate uploader program. InstallCrashHandler sets the name, folder and settings that the later
 * steps read, clears out old reports and hooks the fatal signals. A failure then reaches
 * CrashDumpThread, either through ReportOnThread or through CrashExceptionFilter. That function
 * writes the dump, the system report and the log history under one base name, then sends a record
 * with their paths through a pipe.
 */
#include "GameClient/System/CrashHandler.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/System/CSystemInfo.h"
#include "GameClient/System/CrashReportRecord.h"
#include "GameClient/System/Quitting.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/Clock.h"
#include "Platform/OS/CrashSignals.h"
#include "Platform/OS/Cursor.h"
#include "Platform/OS/Processes.h"
#include "Platform/OS/ProfileIni.h"
#include "Platform/OS/SystemInfo.h"
#include "Platform/OS/WinFormat.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

extern char** environ;

namespace
{
constexpr const char* kDefaultApplicationName = "Application";
constexpr size_t kApplicationNameLength = 259;
constexpr size_t kOwnerNameLength = 99;
constexpr int32_t kOldReportDays = 5;
constexpr int64_t kSecondsPerDay = 86400;
constexpr const char* kSettingsFile = "CrashReport.ini";
constexpr const char* kSettingsSection = "CrashReport";
// The endings of the files that CrashDumpThread writes. A further report file needs its ending
// here too, or DeleteOldCrashFiles will never remove it.
constexpr const char* kReportSuffixes[] = {"_logHistory.txt", "_sys.txt", ".dmp"};

// Keeps two installations apart; the reporting code reads the names and settings without taking
// it.
std::mutex g_installLock;
std::string g_applicationName = kDefaultApplicationName;
std::string g_dataRoot;
CrashReportSettings g_settings;
// Null selects the CGeneral singleton.
std::atomic<const CGeneral*> g_configuration{nullptr};
// Reports stop when the main window closes and start again with the next one; a report is made once a process.
std::atomic<int32_t> g_reportSuppressed{0};
std::atomic<int32_t> g_reportMade{0};

const CGeneral& Configuration()
{
    const CGeneral* general = g_configuration.load();
    return general ? *general : *CGeneral::GetInstance();
}

template <size_t N> void CopyText(char (&target)[N], std::string_view text)
{
    // Longer text is cut so that the terminator always fits: an array of 8 takes 7 characters.
    const size_t length = std::min(text.size(), N - 1);
    std::memcpy(target, text.data(), length);
    target[length] = '\0';
}

bool IsDigits(std::string_view text)
{
    // The character is taken as unsigned because isdigit is undefined for negative values. An
    // empty field is no number.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// "<n> <month>-<day> <hour>-<minute>-<second>"
bool IsReportTime(std::string_view text)
{
    // Number i ends at separator i + 1, and the last one at the end of the text. For "12 3-14
    // 9-5-7" the fields are 12, 3, 14, 9, 5 and 7. The first entry is never searched for; it only
    // brings the array to six entries, one for each number.
    static constexpr char kSeparators[] = {' ', ' ', '-', ' ', '-', '-'};
    for (size_t i = 0; i < std::size(kSeparators); ++i)
    {
        const size_t end = i + 1 < std::size(kSeparators) ? text.find(kSeparators[i + 1]) : text.size();
        // Only the shape is tested, not the range, so a month of 99 passes.
        if (end == std::string_view::npos || !IsDigits(text.substr(0, end))) return false;
        text = end == text.size() ? std::string_view() : text.substr(end + 1);
    }
    return text.empty();
}

bool IsOwnerCharacter(unsigned char c)
{
    return std::isalnum(c) || c == '-' || c == '_';
}

std::string ReportBaseName(const OS::SystemTime& time, const CGeneral& general)
{
    // Gives for example "<folder>/Application_PC-1_12 3-14 9-5-7_English". IsCrashReportFileName
    // takes this layout apart again, so the two must change together.
    return OS::Format("%s/%s_%s_%d %d-%d %d-%d-%d_%s", g_dataRoot.c_str(), g_applicationName.c_str(),
                      SanitizeOwnerName(OS::GetRegisteredOwner()).c_str(), general.m_usDumpNumber, time.month, time.day,
                      time.hour, time.minute, time.second, general.m_szLanguage);
}

// Creates (or empties) the file and writes the parts; false when it cannot be created.
bool WriteReportFile(const std::string& path, std::string_view first, std::string_view second, int& writeError)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // writeError stays untouched here, so the caller has to set it beforehand.
    if (fd < 0) return false;
    writeError = 0;
    for (std::string_view part : {first, second})
        while (!part.empty())
        {
            const ssize_t written = ::write(fd, part.data(), part.size());
            // A signal interrupted the write before any byte went out, so it is tried again.
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0)
            {
                writeError = errno;
                // Leaves only the inner loop: the second part is still tried after the first one
                // failed.
                break;
            }
            // A write may take only part of the bytes; the loop goes on with the rest.
            part.remove_prefix(static_cast<size_t>(written));
        }
    ::close(fd);
    // True means that the file was created; a failed write shows only in writeError.
    return true;
}

CrashReportRecord FillRecord(const OS::CrashInfo& crash, const OS::SystemTime& time, const CGeneral& general,
                             const std::string& dumpPath, const std::string& logPath, const std::string& systemPath)
{
    CrashReportRecord record;
    // The record travels as raw bytes, so the unused ends of its texts are zeroed rather than left
    // with whatever the stack held.
    std::memset(&record, 0, sizeof(record));
    CopyText(record.dumpPath, dumpPath);
    CopyText(record.logHistoryPath, logPath);
    CopyText(record.systemReportPath, systemPath);
    CopyText(record.languageName, general.m_szLanguage);
    record.month = time.month;
    record.day = time.day;
    record.hour = time.hour;
    record.minute = time.minute;
    record.second = time.second;
    // Only the low 32 bits are kept: 0x7F0012345678 is stored as 0x12345678.
    record.instructionAddress = static_cast<uint32_t>(crash.instructionPointer);
    record.accountId = static_cast<uint32_t>(general.m_iAccountKey);
    CopyText(record.serverAddress, g_settings.serverAddress);
    CopyText(record.accessText1, g_settings.accessText1);
    CopyText(record.accessText2, g_settings.accessText2);
    return record;
}

// Starts the uploader beside the executable and writes the record to its standard input.
bool HandRecordToUploader(const CrashReportRecord& record)
{
    const std::string& name = g_settings.uploaderFileName;
    // An empty name means that no uploader is set. A slash is refused, so the program can only
    // come from the executable's own directory.
    if (name.empty() || name.find('/') != std::string::npos) return false;
    std::string path = OS::GetExecutableDirectory() + "/" + name;
    // posix_spawn wants writable argument strings, hence the local copy.
    std::string token = g_settings.launchToken;
    int input[2];
    // Both ends close by themselves when the uploader starts; only the copy made on its standard
    // input stays open. If it kept the writing end, it would never see the end of its input.
    if (::pipe2(input, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 34)
    // The uploader inherits nothing of the client but the record.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
#endif
    char* arguments[] = {path.data(), token.data(), nullptr};
    pid_t uploader = 0;
    const bool started = ::posix_spawn(&uploader, path.c_str(), &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    // The record fits in the pipe's buffer: the write does not wait for the uploader.
    const bool sent = started && ::write(input[1], &record, sizeof(record)) == static_cast<ssize_t>(sizeof(record));
    ::close(input[1]);
    // True says that the whole record went into the pipe, not that the uploader has read it or
    // sent anything.
    return sent;
}

// Fits CrashDumpThread to the callback's signature; its result carries nothing the callback needs.
void ReportOnThread(const OS::CrashInfo& crash)
{
    CrashDumpThread(&crash);
}
} // namespace

CrashReportSettings CrashReportSettings::Read(const std::string& dataRoot)
{
    const std::string file = dataRoot + "/" + kSettingsFile;
    CrashReportSettings settings;
    // The value already in the field is passed as the default, so a missing key leaves the setting
    // as it was.
    const auto read = [&](const char* key, std::string& value)
    { value = OS::GetPrivateProfileString(kSettingsSection, key, value, file, CrashReportRecord::kServerTextSize); };
    read("ServerAddress", settings.serverAddress);
    read("AccessText1", settings.accessText1);
    read("AccessText2", settings.accessText2);
    read("Uploader", settings.uploaderFileName);
    read("LaunchToken", settings.launchToken);
    return settings;
}

std::string SanitizeOwnerName(std::string_view owner)
{
    std::string name;
    // The cut comes before the filter, so characters that are dropped still count towards the 99.
    // "PC 1/a" becomes "PC1a", and a name without any allowed character becomes empty.
    for (const unsigned char c : owner.substr(0, kOwnerNameLength))
        if (IsOwnerCharacter(c)) name += static_cast<char>(c);
    return name;
}

// Takes the name apart from the right, because the owner may contain underscores itself. With the
// application "App", "App_my_pc_12 3-14 9-5-7_English_sys.txt" loses its ending, then yields the
// language "English", the time "12 3-14 9-5-7" and the owner "my_pc".
bool IsCrashReportFileName(std::string_view applicationName, std::string_view fileName)
{
    // The length test comes first so that reading the character after the application name stays
    // within the text.
    if (fileName.size() <= applicationName.size() || fileName.substr(0, applicationName.size()) != applicationName ||
        fileName[applicationName.size()] != '_')
        return false;
    std::string_view rest = fileName.substr(applicationName.size() + 1);
    const auto suffix = std::find_if(std::begin(kReportSuffixes), std::end(kReportSuffixes),
                                     [&](std::string_view s) { return rest.ends_with(s); });
    if (suffix == std::end(kReportSuffixes)) return false;
    rest.remove_suffix(std::strlen(*suffix));
    // <owner>_<time>_<language>: the language has letters only, the time no underscore.
    const size_t languageStart = rest.rfind('_');
    if (languageStart == std::string_view::npos) return false;
    const std::string_view language = rest.substr(languageStart + 1);
    if (!std::all_of(language.begin(), language.end(), [](unsigned char c) { return std::isalpha(c); })) return false;
    rest = rest.substr(0, languageStart);
    const size_t timeStart = rest.rfind('_');
    if (timeStart == std::string_view::npos || !IsReportTime(rest.substr(timeStart + 1))) return false;
    const std::string_view owner = rest.substr(0, timeStart);
    // An empty owner passes, which matches the file names written when SanitizeOwnerName leaves
    // nothing.
    return std::all_of(owner.begin(), owner.end(), IsOwnerCharacter);
}

void DeleteOldCrashFiles(int32_t days)
{
    DIR* folder = ::opendir(g_dataRoot.c_str());
    if (!folder) return;
    // Widened before multiplying so that a large day count does not overflow; 5 days are 432000
    // seconds.
    const int64_t cutOff = OS::GetWallClockSeconds() - int64_t{days} * kSecondsPerDay;
    while (const dirent* entry = ::readdir(folder))
    {
        // The folder may hold other files as well, so only names that fit the report pattern go
        // any further.
        if (!IsCrashReportFileName(g_applicationName, entry->d_name)) continue;
        const std::string path = g_dataRoot + "/" + entry->d_name;
        struct stat status
        {
        };
        // lstat does not follow links, so a link or folder with a fitting name is left alone. Age
        // is counted from the last change of the file.
        if (::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_mtime < cutOff)
            ::unlink(path.c_str());
    }
    ::closedir(folder);
}

bool InstallCrashHandler(const char* applicationName)
{
    std::lock_guard lock(g_installLock);
    // Null and empty both select the default name.
    g_applicationName = applicationName && *applicationName ? applicationName : kDefaultApplicationName;
    if (g_applicationName.size() > kApplicationNameLength) g_applicationName.resize(kApplicationNameLength);
    char root[4096];
    // Fixed at installation, so a later change of the working directory does not move the reports.
    // "." serves if the directory cannot be read.
    g_dataRoot = ::getcwd(root, sizeof(root)) ? root : ".";
    g_settings = CrashReportSettings::Read(g_dataRoot);
    // Needs the name and folder set above: they decide which files are deleted, and where.
    DeleteOldCrashFiles(kOldReportDays);
    // Comes after the name, folder and settings because a failure may be reported as soon as the
    // handlers are in place.
    const bool installed = OS::InstallCrashSignalHandlers(ReportOnThread);
    if (!installed)
        CDebugLog::GetInstance()->ShowLog(0, "InstallCrashHandler>> Fatal signal handlers not installed(%s)",
                                          g_applicationName.c_str());
    // Runs even without signal handlers, since CrashExceptionFilter can still ask for a report.
    CSystemInfo::GetInstance().Initialize();
    return installed;
}

void SetCrashReportConfiguration(const CGeneral* general)
{
    // Only the pointer is kept, so the object must stay alive until another one or null is set.
    g_configuration = general;
}

void SuppressCrashReports()
{
    g_reportSuppressed = 1;
}

void ResumeCrashReports()
{
    g_reportSuppressed = 0;
}

bool AreCrashReportsSuppressed()
{
    // Quitting counts as suppressed as well, and ResumeCrashReports cannot lift that.
    return g_reportSuppressed != 0 || IsQuitting();
}

int32_t CrashExceptionFilter(const OS::CrashInfo* crash)
{
    if (!crash) return 1;
    // If the report cannot be handed over, it is made right here on the failing thread.
    if (!OS::ReportCrashAndContinue(*crash)) CrashDumpThread(crash);
    return 1;
}

// Returns 1 whether or not a report was made. The exchange stands last in the test, so a call
// refused because reports are suppressed does not use up the only report.
int32_t CrashDumpThread(const OS::CrashInfo* crash)
{
    // Only the first failure of a process is reported, even when two threads fail at once.
    if (!crash || AreCrashReportsSuppressed() || g_reportMade.exchange(1) != 0) return 1;
    g_reportSuppressed = 1;
    OS::ShowCursor(true);
    const CGeneral& general = Configuration();
    const OS::SystemTime time = OS::GetLocalTime();
    const std::string base = ReportBaseName(time, general);

    // The dump comes first because its write result becomes part of the system report. That line
    // appears after a success too, then with the number 0.
    std::string dumpPath = base + ".dmp";
    int dumpError = 0;
    std::string dumpErrorText;
    // If the file cannot be created, the path is cleared and the record names no dump.
    if (WriteReportFile(dumpPath, OS::DescribeCrash(*crash), {}, dumpError))
        dumpErrorText = OS::Format("\r\nDump Error>> %d\r\n", dumpError);
    else
        dumpPath.clear();

    CSystemInfo& system = CSystemInfo::GetInstance();
    // Has to run before GetReportFileBytes, which hands out the report built here.
    system.BuildCrashReport(*crash, general.m_szVersion, general.m_iRevision);
    const std::string systemPath = base + "_sys.txt";
    int ignored = 0;
    WriteReportFile(systemPath, system.GetReportFileBytes(), dumpErrorText, ignored);

    const std::string logPath = base + "_logHistory.txt";
    CDebugLog::GetInstance()->CreateCrashLogFile(logPath.c_str());

    // Comes last so that the files are written before the uploader learns their paths. A failed
    // hand-over changes nothing: the files stay in the folder.
    HandRecordToUploader(FillRecord(*crash, time, general, dumpPath, logPath, systemPath));
    return 1;
}

void CrashInvalidParameterHandler()
{
    // No signal has supplied a context here, so the current one is captured and goes the same way
    // as any other failure.
    const OS::CrashInfo crash = OS::CaptureCurrentContext(OS::kExceptionInvalidParameter);
    CrashExceptionFilter(&crash);
}
