/*
 * Runs log sessions against real files and compares what lands on disk. The first test writes the
 * same two messages in each listed format, and the second follows one session from its name to its
 * removal. Sessions are started either on FileDebug itself or through the static calls of
 * FileDebugWrapper.
 */
#include "core/log/ClientLogger.h"
#include "core/log/FileDebugWrapper.h"
#include "platform/storage/Files.h"
#include "tests/support/PlatformTest.h"

#include <gmock/gmock.h>

#include <regex>

namespace Skarn {
namespace {

using LogFiles = PlatformTest;

TEST_F(LogFiles, EachFormatHasItsOwnHeaderAndRecords)
{
    const std::string divider = std::string(60, '-') + '\n';
    // Rows hold the format, the header with its records, and the footer. The message has a comma,
    // a tab and a newline: CSV replaces the comma, TSV the tab, and both drop the newline, so that
    // it stays in one column of one line. JSON escapes the tab and newline, and TXT keeps them.
    const std::vector<std::tuple<FileType, std::string, std::string>> formats{
        {FileType::CSV, "type,time,log,stack\n" + divider + "Warning,TIME,a b\tc,\n" + divider + "Error,TIME,d,\n", ""},
        {FileType::TSV,
            "type\ttime\tlog\tstack\n" + divider + "Warning\tTIME\ta,b c\t\n" + divider + "Error\tTIME\td\t\n", ""},
        {FileType::JSON,
            "[\n" + divider + R"({"t":"Warning","tm":"TIME","l":"a,b\t\nc","s":""})" + divider + ",\n"
                + R"({"t":"Error","tm":"TIME","l":"d","s":""})",
            "\n]\n"},
        {FileType::TXT,
            divider + "Type: Warning\nTime: TIME\nLog: a,b\t\nc\nStack: \n" + divider
                + "Type: Error\nTime: TIME\nLog: d\nStack: \n",
            ""},
    };
    for (const auto& [type, records, footer] : formats) {
        FileDebug& file = Spawn<FileDebug>(type);
        // Leaves the stack column empty, as the expected texts require.
        file.ToggleStackTrace(EStackTraceLevel::None);
        file.StartWrite();
        ClientLogger::GetLogger().LogWarning("a,b\t\nc");
        ClientLogger::GetLogger().LogException("d");
        file.StopWrite();

        // The time of writing varies, so it is replaced by a fixed word before the exact
        // comparison.
        const std::regex time(R"(2026-03-1\d \d\d:\d\d:\d\d)");
        EXPECT_EQ(std::regex_replace(Files::Read(file.FilePathFull()).value(), time, "TIME"),
            "[ START LOG SESSION ]\r\n\n" + records + divider + "\r\n[ STOP LOG SESSION ]\n" + footer);
    }
}

TEST_F(LogFiles, ASessionStaysInItsFolderAndIsClearedOnlyOnceStopped)
{
    FileDebug& file = Spawn<FileDebug>();
    FileDebugWrapper& wrapper = Spawn<FileDebugWrapper>(file);
    // The slashes of the name become underscores, which keeps the file directly in dataFolder.
    FileDebugWrapper::StartSession("/../../up");
    // Has no effect while a session is running: the file name checked below still ends in "up".
    FileDebugWrapper::StartSession("second");
    Log::Info("traced");
    // Must leave the running session's file alone, since it is read again below.
    FileDebugWrapper::ClearLogFiles();

    EXPECT_EQ(file.FilePathFull().parent_path(), dataFolder);
    EXPECT_THAT(file.FilePathFull().filename().string(),
        testing::MatchesRegex(R"(Logs_2026\.03\.1._..\...\...__\.\._\.\._up\.csv)"));
    EXPECT_THAT(Files::Read(file.FilePathFull()).value(), testing::HasSubstr("traced,at core_tests+0x"));

    // Disabling the wrapper ends the session, and only then does clearing delete the log. Other
    // files in the folder, such as device-id, remain.
    wrapper.SetEnabled(false);
    FileDebugWrapper::ClearLogFiles();
    EXPECT_FALSE(std::filesystem::exists(file.FilePathFull()));
    EXPECT_TRUE(std::filesystem::exists(dataFolder / "device-id"));
}

} // namespace
} // namespace Skarn
