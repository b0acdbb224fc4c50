/*
 * Checks the program's contract with its caller: exit statuses, messages, the layout of the help,
 * the files it makes or refuses to touch, and the JSON summary of a headless run. Nearly all of it
 * goes through ProgramRun, which starts the built binary and collects its output. Several tests
 * prepare or inspect the preference store directly, before or after the child runs, to compare
 * what it holds with what the program reports. The last test calls Program::Main in this process
 * instead, because the services it installs can only be seen from inside.
 */
#include "app/Program.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

#include "engine/platform/DateTime.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "tests/app/ProgramRun.h"

namespace app::test {
namespace {

namespace fs = std::filesystem;
using engine::test::PreferenceStoreTestFolder;

// One command line with its expected answer. Both texts are fragments to be found anywhere in the
// output, so a case can pin down the part it is about and leave the rest free.
struct CommandCase {
    const char* what;
    std::vector<std::string> args;
    int status;
    std::string out;  // text stdout must contain
    std::string err;  // text stderr must contain
};
// Lets GoogleTest print a case by its name; it must stay in the same namespace as CommandCase to
// be found.
void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.what; }

class ProgramCommandLine : public ::testing::TestWithParam<CommandCase> {};

TEST_P(ProgramCommandLine, AnswersWithTheRightStatusAndText) {
    const CommandCase& c = GetParam();
    ProgramRun run = ProgramRun::Of(c.args);
    EXPECT_EQ(run.status, c.status) << run.err;
    // Searching for an empty text succeeds at position 0, so a case that leaves out or err empty
    // puts no demand on that stream here.
    EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    // Status 0 cases may print whatever they need; for a refused command line stdout must stay
    // empty, which the search above cannot check.
    if (c.status != 0) {
        EXPECT_EQ(run.out, "") << "an error prints nothing on stdout";
    }
}

// Some values sit just past a limit: 4294967296 is 2^32, one more than a 32-bit seed holds, and
// 2027 has no February 29 while 2028 does. The long argument has 2 + 131000 = 131002 bytes, of
// which the message shows the first 2 + 254 = 256. It stays below the 131072 bytes Linux allows
// for a single argument; a longer one would keep the child from starting. The escape and tab
// characters must come back as \x1b and \x09.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ProgramCommandLine,
    ::testing::Values(
        CommandCase{"Help", {"--help"}, 0, "Usage: rimshot [OPTIONS]", ""},
        CommandCase{"HelpListsTheDataFolder", {"--help"}, 0, "--data-dir DIR", ""},
        CommandCase{"Version", {"--version"}, 0, std::string("rimshot ") + RIMSHOT_VERSION + "\n", ""},
        CommandCase{"UnknownFlag", {"--fly"}, 2, "", "unknown option '--fly'"},
        CommandCase{"StrayWord", {"knives"}, 2, "", "unknown option 'knives'"},
        CommandCase{"ZeroFrames", {"--headless", "--frames", "0"}, 2, "", "bad value '0' for option '--frames'"},
        CommandCase{"WordForFrames", {"--frames=ten"}, 2, "", "bad value 'ten' for option '--frames'"},
        CommandCase{"NegativeSeed", {"--seed", "-1"}, 2, "", "bad value '-1' for option '--seed'"},
        CommandCase{"MissingValue", {"--data-dir"}, 2, "", "option '--data-dir' needs a value DIR"},
        CommandCase{"EmptyDataDir", {"--data-dir="}, 2, "", "bad value '' for option '--data-dir'"},
        CommandCase{"ValueForASwitch", {"--headless=yes"}, 2, "", "option '--headless' takes no value"},
        CommandCase{"NegativeFrames", {"--headless", "--frames", "-3"}, 2, "", "bad value '-3' for option '--frames'"},
        CommandCase{"SpacedFrames", {"--frames", " 5"}, 2, "", "bad value ' 5' for option '--frames'"},
        CommandCase{"SignedSeed", {"--seed", "+7"}, 2, "", "bad value '+7' for option '--seed'"},
        CommandCase{"SeedBeyond32Bits", {"--seed", "4294967296"}, 2, "", "bad value '4294967296' for option '--seed'"},
        CommandCase{"ZeroSize", {"--size", "0x0"}, 2, "", "bad value '0x0' for option '--size': expected WxH"},
        CommandCase{"SizeWithoutHeight", {"--size=720x"}, 2, "", "bad value '720x' for option '--size'"},
        CommandCase{"AtFrameWithoutScreenshot", {"--at-frame", "3"}, 2, "", "option '--at-frame' needs --screenshot FILE"},
        CommandCase{"SizeBeyondTheLimitSaysIt", {"--size", "99999x99999"}, 2, "",
                    "bad value '99999x99999' for option '--size': expected WxH, each side from 1 to 4096 points"},
        CommandCase{"StagesWithNobodyPlaying", {"--headless", "--stages", "3"}, 2, "",
                    "option '--stages' needs --autoplay: nobody plays a headless run, so no stage would end"},
        CommandCase{"StagesInTheShop", {"--headless", "--autoplay", "--scene", "Character", "--stages", "1"}, 2, "",
                    "option '--stages' needs the scene Gameplay: no stage is played in Character"},
        CommandCase{"DateOfAShortMonth", {"--headless", "--date", "2027-02-29"}, 2, "",
                    "bad value '2027-02-29' for option '--date': expected a date YYYY-MM-DD from 1970 to 9999"},
        CommandCase{"DateWithoutLeadingZeros", {"--headless", "--date=2027-1-3"}, 2, "", "bad value '2027-1-3'"},
        CommandCase{"DateBefore1970", {"--headless", "--date", "1969-12-31"}, 2, "", "bad value '1969-12-31'"},
        CommandCase{"DateAtHour24", {"--headless", "--date", "2027-01-03T24:00"}, 2, "", "bad value '2027-01-03T24:00'"},
        CommandCase{"DateWithSeconds", {"--headless", "--date", "2027-01-03T08:00:00"}, 2, "", "bad value"},
        CommandCase{"DateInAWindow", {"--date", "2027-01-03"}, 2, "", "option '--date' needs --headless"},
        CommandCase{"LeapDay", {"--headless", "--frames", "1", "--date", "2028-02-29T23:59"}, 0, "\"frames\":1", ""},
        CommandCase{"AdsAndNoAdsAreTaken", {"--headless", "--frames", "1", "--ads", "--no-ads"}, 0, "\"frames\":1", ""},
        CommandCase{"DebugKeysIsListed", {"--help"}, 0, "--debug-keys", ""},
        CommandCase{"ControlCharactersShownEscaped", {"--\x1b[2J\t"}, 2, "", "unknown option '--\\x1b[2J\\x09' (see --help)"},
        CommandCase{"LongArgumentCut", {"--" + std::string(131000, 'a')}, 2, "",
                    "unknown option '--" + std::string(254, 'a') + "... (131002 bytes)' (see --help)"}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.what); });

// Every explanation starts in one column, wrapped lines under it, none beyond 80 columns.
TEST(ProgramHelp, TheColumnsLineUp) {
    ProgramRun run = ProgramRun::Of({"--help"});
    ASSERT_EQ(run.status, 0);
    // The 9 is the length of "Options:" with its newline, so reading begins at the first line of
    // the list.
    std::istringstream lines(run.out.substr(run.out.find("Options:\n") + 9));
    std::set<std::size_t> columns;
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 80u) << line;
        const std::size_t name = line.find_first_not_of(' ');
        // In an option's line two spaces in a row end the name, since a single one may stand
        // before its value. For "  --seed N   text" the name starts at 2, the gap at 10 and the
        // explanation at 13. A line that does not begin with a dash is a wrapped one, and its
        // first word is already explanation.
        const std::size_t text = line[name] == '-' ? line.find_first_not_of(' ', line.find("  ", name)) : name;
        columns.insert(text);
    }
    // The set keeps distinct columns, so one entry means that all lines agree. An option with no
    // explanation on its line would add npos as a second entry and fail as well.
    EXPECT_EQ(columns.size(), 1u) << run.out;
}

TEST(ProgramDataFolder, AFileGivenAsTheDataFolderIsAnErrorNamingIt) {
    PreferenceStoreTestFolder folder;
    const std::string file = folder / "progress.txt";
    // The content is known text so that the last check can tell whether the program wrote to the
    // file or replaced it.
    PreferenceStoreTestFolder::Write(file, "not a folder");
    ProgramRun run = ProgramRun::Of({"--headless", "--frames", "1", "--data-dir", file});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--data-dir '" + file + "' is a file"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(PreferenceStoreTestFolder::Read(file), "not a folder") << "the file is left alone";
}

TEST(ProgramDataFolder, AFreshFolderIsCreatedWithTheStoreInIt) {
    PreferenceStoreTestFolder folder;
    // Neither "new" nor "nested" exists yet, so the program has to create both levels, not only
    // the last.
    const std::string data = folder / "new/nested";
    ProgramRun run = ProgramRun::Of({"--headless", "--frames", "1", "--data-dir", data});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_regular_file(data + "/prefs.sqlite3"));
}

// A file to write that is the store, one of its journals, the lock, a link to the store, or
// no regular file (a FIFO nobody reads would block for ever) is refused at once with status 2,
// and the progress is still there afterwards.
TEST(ProgramOutputPaths, TheStoresFilesAndFilesThatAreNoRegularFileAreRefused) {
    PreferenceStoreTestFolder folder;
    const std::string data = folder / "data";
    // This first run makes a real store. Without it there would be no progress to protect and the
    // link below would point at nothing.
    ASSERT_EQ(ProgramRun::Of({"--headless", "--frames", "1", "--data-dir", data}).status, 0);
    const std::string store = data + "/prefs.sqlite3";
    const std::string saved = PreferenceStoreTestFolder::Read(store);
    fs::create_symlink(store, folder / "link");
    // No process opens the other end of the FIFO. If the program opened it for writing it would
    // wait, and this test would wait with it in waitpid.
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    // The path is an owned string because most of the paths are put together at run time; the
    // message is a literal.
    struct Case {
        std::string path;
        const char* said;
    };
    // The same store is reached by its own name, through a symbolic link and through "/../data/",
    // so comparing the text of the paths would not be enough to recognize it. The journal is
    // refused by its name, as the final check finds no such file. The last two are a FIFO and a
    // folder.
    for (const Case& c : {Case{store, "is the game's saved progress"}, Case{store + "-wal", "is the game's saved progress"},
                          Case{store + "-journal", "is the game's saved progress"},
                          Case{data + "/rimshot.lock", "is the lock of the game's saved progress"},
                          Case{folder / "link", "is the game's saved progress"},
                          Case{data + "/../data/prefs.sqlite3", "is the game's saved progress"},
                          Case{folder / "fifo", "is not a regular file"}, Case{data, "is not a regular file"}}) {
        // Both options write a file, so each of the eight paths is tried with both, sixteen runs
        // in all.
        for (const char* option : {"--report", "--screenshot"}) {
            SCOPED_TRACE(std::string(option) + " " + c.path);
            const ProgramRun run = ProgramRun::Of({"--headless", "--data-dir", data, option, c.path});
            EXPECT_EQ(run.status, 2);
            // The message must quote the path just as it was given, not the file it leads to, so
            // that the user recognizes the argument.
            EXPECT_NE(run.err.find(std::string(option) + " '" + c.path + "' " + c.said), std::string::npos) << run.err;
        }
    }
    // The store is compared byte for byte with the copy taken before the refused runs, which shows
    // that none of them wrote to it.
    EXPECT_EQ(PreferenceStoreTestFolder::Read(store), saved);
    EXPECT_FALSE(fs::exists(store + "-journal"));
}

TEST(ProgramHeadless, PrintsOneJsonSummaryOnStdout) {
    PreferenceStoreTestFolder folder;
    ProgramRun run = ProgramRun::Of(
        {"--headless", "--frames", "90", "--seed", "7", "--date", "2027-01-03", "--data-dir", folder.Path()});
    EXPECT_EQ(run.status, 0) << run.err;
    // The pattern must match the whole output, so one line, its key order and its final newline
    // are all fixed; a new key in the summary has to be added here too. 90 frames at 60 a second
    // are 1.500 simulated seconds. Only the wall time is left open, to any number with three
    // decimals.
    const std::regex summary(
        R"(\{"frames":90,"simulatedSeconds":1\.500,"wallSeconds":[0-9]+\.[0-9]{3},"stagesCleared":0,"stagesLost":0,)"
        R"("bossesCleared":0,"knivesThrown":0,"coins":0,"coinsCollected":0,)"
        R"("challenge":\{"date":"2027-01-03","tried":false,"cleared":false,"knives":0,"paid":false\},)"
        R"("currentState":1,"highestState":1,"missionsDone":0,"missionCoins":0,"achievementsUnlocked":0,"streak":0\}\n)");
    EXPECT_TRUE(std::regex_match(run.out, summary)) << run.out;
}

// The summary gives the state of the run's day's challenge as the store holds it: cleared
// and paid that day, and not tried the next.
TEST(ProgramHeadless, TheSummaryGivesTheDaysChallenge) {
    PreferenceStoreTestFolder folder;
    const int day = static_cast<int>(engine::DateTime::DaysFromCivil(2027, 1, 3));
    {
        // The inner scope ends the use of the store before the program is started on the same
        // folder.
        auto store = engine::PreferenceStore::OpenInFolder(folder.Path());
        store->SetInt("CHALLENGE_DAY", day);
        store->SetInt("CHALLENGE_CLEARED", 1);
        store->SetInt("CHALLENGE_KNIVES", 9);
        store->SetInt("CHALLENGE_PAID_DAY", day);
    }
    // Both runs use the one stored challenge. On the 3rd its day matches and its state is
    // reported; on the 4th the stored day is a past one, so each field falls back to false or 0
    // although the store still holds the clear.
    for (const auto& [date, state] :
         {std::pair<std::string, std::string>{"2027-01-03T20:00", R"("tried":true,"cleared":true,"knives":9,"paid":true)"},
          {"2027-01-04", R"("tried":false,"cleared":false,"knives":0,"paid":false)"}}) {
        ProgramRun run = ProgramRun::Of({"--headless", "--frames", "2", "--date", date, "--data-dir", folder.Path()});
        ASSERT_EQ(run.status, 0) << run.err;
        // The first ten characters cut "2027-01-03T20:00" down to its date, the form the summary
        // uses. The closing brace in the searched text makes sure that nothing follows the state
        // inside the challenge.
        EXPECT_NE(run.out.find(R"("challenge":{"date":")" + date.substr(0, 10) + "\"," + state + "},"), std::string::npos)
            << run.out;
    }
}

// The daily reward taken after the first loss comes due again six hours after the moment of
// taking it, on the clock that --date started: its stored moment tells where the clock was.
TEST(ProgramHeadless, TheDateStartsTheVirtualClockAtThatLocalTime) {
    PreferenceStoreTestFolder folder;
    ProgramRun run = ProgramRun::Of({"--headless", "--autoplay=reckless", "--stages", "4", "--seed", "3", "--date",
                                     "2030-06-15T10:30", "--data-dir", folder.Path()});
    ASSERT_EQ(run.status, 0) << run.err;
    // Read after the child has exited, when what it stored is complete.
    const std::string stored =
        engine::PreferenceStore::OpenInFolder(folder.Path())->GetString("QUILLMEREGAMES_DAILY_REWARD_TIME");
    ASSERT_FALSE(stored.empty()) << "the reward was taken";
    // Bits 0 to 61 are the instant in ticks of 100 ns since 0001-01-01 UTC (the zone is UTC here).
    const std::int64_t ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(std::stoll(stored)) &
                                                         ((std::uint64_t{1} << 62) - 1));
    // The large constant is the number of ticks from 0001-01-01 to 1970-01-01; ten million ticks
    // of 100 ns make a second.
    const std::int64_t unixSeconds = (ticks - 621'355'968'000'000'000) / 10'000'000;
    // The first number is 2030-06-15 10:30 UTC, the start given by --date. Six hours are 21,600
    // seconds, so the sum is 1,907,771,400.
    const std::int64_t dueAt = 1'907'749'800 + 6 * 3600;  // 2030-06-15 16:30 UTC
    EXPECT_GE(unixSeconds, dueAt);
    // The reward is taken at some moment of the run, so the due time can be later than the
    // earliest one by at most the simulated length. Figure reads only the digits before the
    // decimal point, 12 for 12.345, and the extra 2 seconds cover the part cut off.
    EXPECT_LT(unixSeconds, dueAt + run.Figure("simulatedSeconds") + 2);
}

// In-process: what the program leaves installed once it has run headless.
TEST(ProgramServices, TheStoreIsTheDataFoldersAndHeadlessKeepsTheRecordingOpener) {
    PreferenceStoreTestFolder folder;
    engine::Platform::UseUrlOpener(nullptr);
    // An assertion that stops the test, because the checks below look at services that only a
    // successful run is sure to have installed.
    ASSERT_EQ(Program::Main({"--headless", "--frames", "1", "--data-dir", folder.Path()}), 0);
    // The path shows that the current store is the one in the folder given, not one in the user's
    // own data folder.
    EXPECT_EQ(engine::Preferences::Current().Path(), folder.StoreFile());
    // The cast gives null for an opener of another type, so this checks the type actually
    // installed.
    EXPECT_NE(dynamic_cast<engine::RecordingUrlOpener*>(&engine::Platform::Opener()), nullptr);
    // The store is process-wide and would outlast this test, while its folder goes when the test
    // returns, so it is replaced first.
    engine::Preferences::Use(nullptr);
}

} // namespace
} // namespace app::test
