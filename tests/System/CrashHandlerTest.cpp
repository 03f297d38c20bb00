/*
 * Checks crash reports end to end by letting a real client start and crash in a child process. The
 * child installs the handler and faults; the handler writes a dump, a system report and a log
 * history into the data root and starts an uploader, which records what it was given. The parent
 * waits for child and uploader, then reads those files back. Clock, owner name and ini files are
 * fixed beforehand, so that file names and the uploaded record can be predicted. Further tests
 * cover old reports, owner names and settings.
 */
#include "GameClient/System/CrashHandler.h"

#include "GameClient/System/CrashReportRecord.h"
#include "GameClient/System/Quitting.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/Clock.h"
#include "Platform/OS/Cursor.h"
#include "Platform/OS/TextConvert.h"
#include "tests/Support/ChildProcess.h"
#include "tests/System/GeneralFixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

constexpr int64_t kNow = 1765800245; // 2025-12-15 12:04:05 UTC
// The owner "Ria Q./x" appears here without space, dot and slash, and the date and time parts are
// not padded: 12:04:05 gives "12-4-5".
constexpr const char* kReportName = "QM_RiaQx_6 12-15 12-4-5_German";

// What one run of the test uploader left behind: its arguments, the record it received and its
// note on inherited descriptors, read from three files with the same base name.
struct Upload
{
    std::string arguments;
    std::string record;
    std::string inheritedDescriptors;
};

class CrashHandlerTest : public Testing::GeneralTest
{
protected:
    void SetUp() override
    {
        // Another test of this process may have begun the quit, after which no report is made.
        if (IsQuitting()) GTEST_SKIP() << "the process is quitting";
        // A main window that another test of this process closed stopped the reports, as a closing client does.
        ResumeCrashReports();
        // Must come before any child starts: an uploader loses its parent when the crashed client
        // dies, and only an adopted process can be waited for here.
        Testing::AdoptOrphans();
        // Set in the parent before RunClient, so that the child starts with the same clock and
        // owner.
        OS::Testing::SetWallClockSeconds(kNow);
        OS::Testing::SetRegisteredOwner("Ria Q./x");
        OS::Testing::SetMessageBoxEcho(false);
        root.Write("Ver.ini", "[Client]\nver=1.2.3\n");
        root.Write("revision.ini", "[Client]\nRevision=345\n");
        root.Write("CrashReport.ini", "[CrashReport]\nUploader=TestCrashUploader\nServerAddress=192.0.2.7\n");
    }
    // Runs even when SetUp skipped the test, so it only puts back defaults and relies on nothing
    // SetUp did.
    void TearDown() override
    {
        OS::Testing::SetRegisteredOwner(std::nullopt);
        OS::Testing::UseSystemClocks();
        OS::Testing::SetMessageBoxEcho(true);
    }

    // Runs the client's start in a child whose data root is the test's, then the fault; waits until every
    // uploader the child started has finished.
    Testing::ChildResult RunClient(const std::function<void(CGeneral&)>& fault)
    {
        const Testing::ChildResult result = Testing::RunInChild(
            [&]
            {
                // Setup failures leave through _exit with a code of their own, so they show up as
                // a normal exit and not as the expected signal. _exit also keeps the child from
                // running the test program's exit handlers.
                if (::chdir(root.Path().c_str()) != 0) ::_exit(3);
                CGeneral& configuration = Build();
                configuration.m_iAccountKey = 77;
                SetCrashReportConfiguration(&configuration);
                // Logged before the fault, so that the log history in the report has a known line
                // to look for.
                CDebugLog::GetInstance()->ShowLog(0, "before the crash %d", 42);
                if (!InstallCrashHandler("QM")) ::_exit(2);
                fault(configuration);
            });
        // The child's end does not mean the uploader has finished; reading its files without this
        // wait could find them absent or half written.
        Testing::WaitForOrphans();
        return result;
    }

    std::vector<Upload> Uploads() const
    {
        std::vector<Upload> uploads;
        for (const auto& entry : fs::directory_iterator(root.Path()))
        {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("uploaded-") && name.ends_with(".bin"))
            {
                // Drops the four characters of ".bin" to get the name shared with the ".args" and
                // ".fds" files.
                const std::string base = name.substr(0, name.size() - 4);
                uploads.push_back({root.Read(base + ".args"), root.Read(name), root.Read(base + ".fds")});
            }
        }
        return uploads;
    }

    std::string ReportPath(const char* suffix) const
    {
        // The record holds absolute paths as seen from the child's working directory, so links in
        // the path of the temporary directory are resolved before comparing.
        return fs::canonical(root.Path()).string() + "/" + kReportName + suffix;
    }

    std::string SystemReport() const
    {
        std::u16string text;
        // The system report is written in the Korean code page 949; it is converted to UTF-8 to
        // match the string literals in this file.
        OS::CodePageToUtf16(949, root.Read(std::string(kReportName) + "_sys.txt"), text);
        return OS::Utf16ToUtf8(text);
    }

    // The crash address differs from build to build, so the caller passes in the one received and
    // all other fields are fixed.
    CrashReportRecord ExpectedRecord(uint32_t instructionAddress) const
    {
        CrashReportRecord record;
        // The record is compared byte by byte, so the unused tails of the text fields and any
        // padding must be zero too; strcpy alone would leave them undefined.
        std::memset(&record, 0, sizeof(record));
        std::strcpy(record.dumpPath, ReportPath(".dmp").c_str());
        std::strcpy(record.logHistoryPath, ReportPath("_logHistory.txt").c_str());
        std::strcpy(record.systemReportPath, ReportPath("_sys.txt").c_str());
        std::strcpy(record.languageName, "German");
        record.month = 12;
        record.day = 15;
        record.hour = 12;
        record.minute = 4;
        record.second = 5;
        record.instructionAddress = instructionAddress;
        record.accountId = 77;
        std::strcpy(record.serverAddress, "192.0.2.7");
        std::strcpy(record.accessText1, "QMCrashReportAccount");
        std::strcpy(record.accessText2, "QMCrashReport1");
        return record;
    }
};

TEST_F(CrashHandlerTest, ACrashWritesTheReportFilesAndHandsTheRecordToTheUploader)
{
    const Testing::ChildResult result = RunClient(
        [this](CGeneral&)
        {
            // A descriptor the client keeps open must not reach the uploader.
            if (::open(root.File("General.ini").c_str(), O_RDONLY) < 0) ::_exit(4);
            Testing::WriteThroughNull();
        });
    // The handler does not swallow the fault: after reporting, the process still ends by the
    // original signal.
    EXPECT_TRUE(result.signalled);
    EXPECT_EQ(result.signal, SIGSEGV);

    const std::string report = SystemReport();
    EXPECT_NE(report.find("발생원인 : 잘못된 참조가 발생하였습니다 \r\n "), std::string::npos);
    // 0xc0000005 is the Windows code for an access violation, and the report uses it for SIGSEGV
    // as well.
    EXPECT_NE(report.find(";0xc0000005;"), std::string::npos);
    // Version and revision come from "Ver.ini" and "revision.ini", as written in SetUp.
    EXPECT_NE(report.find(";Ver 1.2.3;345;"), std::string::npos);
    EXPECT_TRUE(report.ends_with("\r\nDump Error>> 0\r\n"));
    EXPECT_NE(root.Read(std::string(kReportName) + ".dmp").find("Signal 11 (SIGSEGV)"), std::string::npos);
    EXPECT_NE(root.Read(std::string(kReportName) + "_logHistory.txt").find("before the crash 42"), std::string::npos);

    const std::vector<Upload> uploads = Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].arguments, "QMCRSH");
    EXPECT_EQ(uploads[0].inheritedDescriptors, "0");
    // Asserted before the memcpy, which would read past the end of a record that is too short.
    ASSERT_EQ(uploads[0].record.size(), sizeof(CrashReportRecord));
    CrashReportRecord received;
    std::memcpy(&received, uploads[0].record.data(), sizeof(received));
    // Checked on its own, since the address is copied into the expected record and the comparison
    // below could not tell that it was zero.
    EXPECT_NE(received.instructionAddress, 0u);
    const CrashReportRecord expected = ExpectedRecord(received.instructionAddress);
    EXPECT_EQ(std::string(uploads[0].record), std::string(reinterpret_cast<const char*>(&expected), sizeof(expected)));
}

TEST_F(CrashHandlerTest, OnlyOneReportPerProcessAndNoneWhileQuitting)
{
    // One way to fault, whether it must leave a report, and the exception code to find there; code
    // is null when no report is expected.
    struct Case
    {
        const char* name;
        std::function<void(CGeneral&)> fault;
        bool reported;
        const char* code;
    };
    const Case kCases[] = {
        {"two threads at once", [](CGeneral&) { Testing::FaultOnTwoThreadsAtOnce(); }, true, ";0xc0000005;"},
        {"invalid parameter, then a crash",
         [](CGeneral&)
         {
             // The report shows the mouse cursor, and the process goes on.
             const int32_t shown = OS::GetCursorShowCount();
             // This handler returns to its caller. The write through null that follows is then the
             // second fault of the process and must add no report, which is why the expected code
             // is still 0xc0000417.
             CrashInvalidParameterHandler();
             if (OS::GetCursorShowCount() != shown + 1)
                 ::_exit(5);
             // Shows that logging still works after a report; the file is read once the loop is
             // over.
             CDebugLog::GetInstance()->ShowLog(0, "went on");
             CDebugLog::GetInstance()->CreateCrashLogFile("went-on.txt");
             Testing::WriteThroughNull();
         },
         true, ";0xc0000417;"},
        {"after the quit preparation",
         [](CGeneral& configuration)
         {
             // Runs in the child, so the quit state does not reach the test process or the later
             // cases.
             PrepareQuit(configuration);
             Testing::WriteThroughNull();
         },
         false, nullptr},
        {"after the window's close",
         [](CGeneral&)
         {
             SuppressCrashReports();
             Testing::WriteThroughNull();
         },
         false, nullptr},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // The clock stands still, so each case would produce the same file names, and leftovers of
        // the case before would pass for its own. "went-on.txt" matches neither prefix and
        // survives.
        for (const auto& entry : fs::directory_iterator(root.Path()))
        {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("QM_") || name.starts_with("uploaded-")) fs::remove(entry.path());
        }
        const Testing::ChildResult result = RunClient(c.fault);
        EXPECT_TRUE(result.signalled);
        // Suppressing the report does not suppress the crash: the silent cases die by the same
        // signal.
        EXPECT_EQ(result.signal, SIGSEGV);
        EXPECT_EQ(Uploads().size(), c.reported ? 1u : 0u);
        EXPECT_EQ(fs::exists(root.File(std::string(kReportName) + "_sys.txt")), c.reported);
        if (c.code)
        {
            EXPECT_NE(SystemReport().find(c.code), std::string::npos);
        }
    }
    EXPECT_NE(root.Read("went-on.txt").find("went on"), std::string::npos);
}

TEST_F(CrashHandlerTest, AMissingUploaderLeavesTheReportFiles)
{
    // Replaces the ini file from SetUp, naming a program that cannot be started; the three report
    // files must be there regardless.
    root.Write("CrashReport.ini", "[CrashReport]\nUploader=NoSuchUploader\n");
    const Testing::ChildResult result = RunClient([](CGeneral&) { Testing::WriteThroughNull(); });
    EXPECT_TRUE(result.signalled);
    EXPECT_TRUE(Uploads().empty());
    EXPECT_TRUE(fs::exists(root.File(std::string(kReportName) + ".dmp")));
    EXPECT_TRUE(fs::exists(root.File(std::string(kReportName) + "_sys.txt")));
    EXPECT_TRUE(fs::exists(root.File(std::string(kReportName) + "_logHistory.txt")));
}

TEST_F(CrashHandlerTest, StartingDeletesOnlyReportFilesOlderThanFiveDays)
{
    // A file placed before the start, its age in seconds relative to kNow, and whether it must
    // survive.
    struct File
    {
        const char* name;
        int64_t age;
        bool kept;
    };
    constexpr int64_t kDay = 86400;
    // Age and name must both qualify. Five days are 432000 seconds: one second more is deleted,
    // one second less is kept. The whole name has to fit, so an extra ".bak" or ".young" protects
    // a file, as does a space in the owner part, while an empty owner or language still fits.
    const File kFiles[] = {
        {"QM_Ria_6 1-2 3-4-5_German.dmp", 6 * kDay, false},
        {"QM_Ria_6 1-2 3-4-5_German_sys.txt", 6 * kDay, false},
        {"QM_a_b-c_6 11-30 23-59-59_English_logHistory.txt", 5 * kDay + 1, false},
        {"QM__6 1-2 3-4-5_.dmp", 6 * kDay, false},
        {"QM_Ria_6 1-2 3-4-5_German.dmp.bak", 6 * kDay, true},
        {"QM_Ria_6 1-2 3-4-5_German_notes.txt", 6 * kDay, true},
        {"QM_settings.ini", 6 * kDay, true},
        {"QM_Ria Q_6 1-2 3-4-5_German.dmp", 6 * kDay, true},
        {"QMX_Ria_6 1-2 3-4-5_German.dmp", 6 * kDay, true},
        {"Other_Ria_6 1-2 3-4-5_German.dmp", 6 * kDay, true},
        {"QM_Ria_6 1-2 3-4-5_German_sys.txt.young", 6 * kDay, true},
        {"QM_Ria_7 1-2 3-4-6_German_sys.txt", 4 * kDay, true},
        {"QM_Ria_7 1-2 3-4-7_German.dmp", 5 * kDay - 1, true},
    };
    for (const File& file : kFiles)
    {
        const std::string path = root.Write(file.name, "old report");
        // Set after writing, because the write itself stamps the file with the real time; the age
        // has to be measured from the fixed clock instead.
        const timespec times[2] = {{kNow - file.age, 0}, {kNow - file.age, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
    // The client does nothing after its start, so any deletion seen below was done by the start
    // itself.
    const Testing::ChildResult result = RunClient([](CGeneral&) {});
    EXPECT_TRUE(result.exited);
    for (const File& file : kFiles)
        EXPECT_EQ(fs::exists(root.File(file.name)), file.kept) << file.name;
}

TEST(CrashReportNamesTest, OwnerNamesKeepLettersDigitsDashesAndUnderscores)
{
    // Characters that are not allowed are dropped, not replaced, so no dot or slash from the owner
    // name can alter the report's path; what remains is cut to 99 characters.
    EXPECT_EQ(SanitizeOwnerName("Ria Q./x"), "RiaQx");
    EXPECT_EQ(SanitizeOwnerName("../../etc/passwd"), "etcpasswd");
    EXPECT_EQ(SanitizeOwnerName("a_b-c9"), "a_b-c9");
    EXPECT_EQ(SanitizeOwnerName(std::string(150, 'o')), std::string(99, 'o'));
}

TEST(CrashReportNamesTest, SettingsKeepTheShippedValuesUnlessTheFileSaysOtherwise)
{
    Testing::TempDir root;
    // The directory has no "CrashReport.ini" yet, so this reads the built-in values.
    const CrashReportSettings shipped = CrashReportSettings::Read(root.Path());
    EXPECT_EQ(shipped.accessText1, "QMCrashReportAccount");
    EXPECT_EQ(shipped.accessText2, "QMCrashReport1");
    EXPECT_EQ(shipped.launchToken.size(), 6u);
    // The file names two of the keys; AccessText2 is left out and must keep its built-in value,
    // since each key falls back separately.
    root.Write("CrashReport.ini", "[CrashReport]\nAccessText1=site-key\nLaunchToken=ABCDEF\n");
    const CrashReportSettings set = CrashReportSettings::Read(root.Path());
    EXPECT_EQ(set.accessText1, "site-key");
    EXPECT_EQ(set.accessText2, "QMCrashReport1");
    EXPECT_EQ(set.launchToken, "ABCDEF");
}
} // namespace
