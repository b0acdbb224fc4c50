/*
 * Checks which addresses Platform::OpenUrl passes to the installed opener and which it refuses
 * with a warning. The fixture installs a recording opener and keeps a plain pointer to it, so a
 * test can compare the return value, what reached the opener and what was logged. Platform owns
 * the opener and the log is global, so both are put back after each test. The last test covers the
 * service itself: null brings back a new recording opener.
 */
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/platform/RecordingUrlOpener.h"

namespace engine {
namespace {

// The label becomes part of the test's name, so it must be unique and made of letters and digits.
// The address is a std::string because one case holds a zero byte, where a C string would end.
struct UrlCase {
    const char* what;
    std::string url;
    bool opened;
};
// GoogleTest finds this by argument type and prints the label in place of the struct's raw bytes.
void PrintTo(const UrlCase& c, std::ostream* out) { *out << c.what; }

// Answers whether it was handed an address, as a browser that failed to start would.
class RefusingOpener : public UrlOpener {
public:
    bool Open(const std::string&) override { return false; }
};

class OpenUrl : public ::testing::TestWithParam<UrlCase> {
protected:
    void SetUp() override {
        auto opener = std::make_unique<RecordingUrlOpener>();
        // Taken before the move hands ownership to Platform; it is good only until the next
        // UseUrlOpener.
        recorder = opener.get();
        Platform::UseUrlOpener(std::move(opener));
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override {
        Platform::UseUrlOpener(nullptr);
        Log::SetEcho(true);
    }
    RecordingUrlOpener* recorder = nullptr;
};

TEST_P(OpenUrl, HandsOnOnlyAbsoluteWebAddresses) {
    const UrlCase& c = GetParam();
    EXPECT_EQ(Platform::OpenUrl(c.url), c.opened);
    if (c.opened) {
        EXPECT_EQ(recorder->Opened(), std::vector<std::string>{c.url});
        EXPECT_FALSE(Log::Contains("Refused", Log::Level::Warning));
    } else {
        EXPECT_TRUE(recorder->Opened().empty());
        EXPECT_TRUE(Log::Contains("Refused to open", Log::Level::Warning));
    }
}

// The accepted cases come first, then the refused ones. NulInside needs its explicit length: 20
// characters up to the slash, one zero byte and 4 for the rest make 25. Without it the string
// would stop at the zero byte and become an acceptable address.
INSTANTIATE_TEST_SUITE_P(
    Addresses, OpenUrl,
    ::testing::Values(
        UrlCase{"StorePage", "https://play.example.com/store/apps/details?id=com.quillmere.rimshot", true},
        UrlCase{"PlainHttp", "http://example.com", true},
        UrlCase{"UpperCaseScheme", "HTTPS://Example.com/Path", true},
        UrlCase{"PortAndFragment", "https://example.com:8443/a/b#top", true},
        UrlCase{"Ipv6Host", "http://[::1]:8080/", true},
        UrlCase{"PercentEscapes", "https://example.com/a%20b?q=%22x%22", true},
        UrlCase{"Empty", "", false},
        UrlCase{"NoScheme", "example.com", false},
        UrlCase{"Relative", "/store/page", false},
        UrlCase{"OtherScheme", "ftp://example.com/file", false},
        UrlCase{"FileScheme", "file:///etc/passwd", false},
        UrlCase{"ScriptScheme", "javascript:alert(1)", false},
        UrlCase{"SchemeWithoutSlashes", "https:example.com", false},
        UrlCase{"SchemeAlone", "https://", false},
        UrlCase{"NoHost", "https:///path", false},
        UrlCase{"PortWithoutHost", "http://:80/", false},
        UrlCase{"LeadingSpace", " https://example.com", false},
        UrlCase{"SpaceInside", "https://example.com/a b", false},
        UrlCase{"ShellCommandAfterSpace", "https://example.com; rm -rf ~", false},
        UrlCase{"Newline", "https://example.com/\nhttps://evil.example", false},
        UrlCase{"Tab", "https://example.com/\t", false},
        UrlCase{"Delete", "https://example.com/\x7f", false},
        UrlCase{"NulInside", std::string("https://example.com/\0evil", 25), false},
        UrlCase{"NonAscii", "https://exampl\xc3\xa9.com", false}),
    [](const ::testing::TestParamInfo<UrlCase>& info) { return std::string(info.param.what); });

// Escaped as every message escapes what it quotes, so the address cannot break or forge a line.
TEST_F(OpenUrl, RefusalShowsControlCharactersEscaped) {
    // The newline has to appear in the log as the four characters \x0a, directly followed by the
    // text that came after it.
    Platform::OpenUrl("https://example.com/\nrimshot error: forged");
    ASSERT_FALSE(Log::Lines().empty());
    const std::string& line = Log::Lines().back().text;
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_NE(line.find("'https://example.com/\\x0arimshot error: forged'"), std::string::npos) << line;
}

TEST_F(OpenUrl, ReportsTheOpenersFailure) {
    // This replaces the fixture's recorder, so the recorder pointer must not be used from here on.
    Platform::UseUrlOpener(std::make_unique<RefusingOpener>());
    EXPECT_FALSE(Platform::OpenUrl("https://example.com"));
}

TEST(PlatformServices, StartWithStandInsAndComeBackToFreshOnesAfterNull) {
    Platform::UseUrlOpener(nullptr);
    auto* first = dynamic_cast<RecordingUrlOpener*>(&Platform::Opener());
    ASSERT_NE(first, nullptr);
    Log::SetEcho(false);
    Platform::OpenUrl("https://example.com");
    Log::SetEcho(true);
    // Has to be read before the next line gives up the opener that first points to.
    EXPECT_EQ(first->Opened().size(), 1u);
    Platform::UseUrlOpener(nullptr);
    auto* fresh = dynamic_cast<RecordingUrlOpener*>(&Platform::Opener());
    ASSERT_NE(fresh, nullptr);
    // Emptiness is the test of newness, since a new object may get the old one's address and
    // comparing pointers would prove nothing.
    EXPECT_TRUE(fresh->Opened().empty());
}

} // namespace
} // namespace engine
