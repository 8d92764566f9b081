#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>

#include "app/app.h"
#include "tests/support/main_window_test.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/convert/convert.h"
#include "ulk2win/plot/plot.h"

namespace {

namespace fs = std::filesystem;

class GlobalState : public MainWindowTest {
  protected:
    Array pod() { return global("aPodPlot").array(); }
};

TEST_F(GlobalState, TheDefaultDescriptionKeepsItsBlankFields) {
    ASSERT_EQ(pod().size(), kPlotDescriptionSize);
    const struct {
        int pos;
        const char* x;
        const char* y;
    } pairs[] = {
        {kPlotPictureSize, "600", "500"}, {kPlotOffset, "0", "0"},
        {kPlotAxesOffset, "30", "30"},    {kPlotScaleFrom, " ", " "},
        {kPlotScaleTo, "  ", "   "},      {kPlotScaleStep, " ", "  "},
        {kPlotAxisTitles, "   ", "    "},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.pos);
        EXPECT_EQ(pod()[p.pos].array()[1].text(), p.x);
        EXPECT_EQ(pod()[p.pos].array()[2].text(), p.y);
    }
    EXPECT_EQ(pod()[kPlotDataFile].text(), "");
    EXPECT_EQ(pod()[kPlotDelimiter].text(), ",");
    EXPECT_EQ(pod()[kPlotFonts].text(), "6.Tahoma;10.Tahoma");
    EXPECT_EQ(pod()[kPlotCaptureFile].text(), "Graf.JPG");
    EXPECT_TRUE(pod()[kPlotSpline].logical());
    EXPECT_FALSE(pod()[kPlotXYPairs].logical());
    const Array colors = pod()[kPlotCurveColors].array();
    ASSERT_EQ(colors.size(), 16u);
    EXPECT_EQ(colors[1].text(), "1");
    EXPECT_EQ(colors[15].text(), "15");
    EXPECT_EQ(colors[16].num(), 0);
    EXPECT_EQ(global("crlf").text(), "\r\n");
    EXPECT_EQ(global("cInpDir").text(), "/" + CURDIR() + "/");
}

TEST_F(GlobalState, TheSelfTestLeavesThePlotDialogCentredAt600By500) {
    EXPECT_EQ(SizeWH::from(global("aSizPlot")), (SizeWH{450, 550}));
    fTestFunctions();
    EXPECT_EQ(SizeWH::from(global("aSizPlot")), (SizeWH{600, 500}));
    EXPECT_TRUE(global("aPosPlot").array()[1].isNil());
}

TEST_F(GlobalState, TheDescriptionSurvivesTheExitAndTheNextStart) {
    pod()[kPlotDataFile] = "measured.dat";
    pod()[kPlotLog].array()[2] = true;
    EXPECT_THROW(fxQuit(), ProgramEnd);

    fPublicX();
    setGlobal("cExeDir", programFolder);
    EXPECT_EQ(pod()[kPlotDataFile].text(), "");
    fxPlSuper();
    EXPECT_EQ(pod()[kPlotDataFile].text(), "measured.dat");
    EXPECT_TRUE(pod()[kPlotLog].array()[2].logical());
    EXPECT_EQ(pod()[kPlotScaleTo].array()[2].text(), "   ");
}

// Names beyond ASCII in the description, and a program folder named so: the settings file is
// written there and gives the names back byte for byte.
TEST_F(GlobalState, NamesBeyondAsciiSurviveTheExitAndTheNextStart) {
    const std::string folder = programFolder + "čšž ü 数据/";
    fs::create_directory(folder);
    const std::string names[] = {"my data \xe8\x9a\x9e \xfc.dat", "čšž.dat", "数据/数据.dat"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        setGlobal("cExeDir", folder);
        pod()[kPlotDataFile] = name;
        pod()[kPlotCaptureFile] = name + ".JPG";
        EXPECT_THROW(fxQuit(), ProgramEnd);
        EXPECT_TRUE(fs::exists(folder + "VantorWin.INI"));

        fPublicX();
        setGlobal("cExeDir", folder);
        fxPlSuper();
        EXPECT_EQ(pod()[kPlotDataFile].text(), name);
        EXPECT_EQ(pod()[kPlotCaptureFile].text(), name + ".JPG");
    }
}

// A data file name typed in code page 1250 and a title read from a UTF-8 data file: the
// settings file holds both in one encoding, and the next start gives the same letters back.
TEST_F(GlobalState, TextsThatCameInTwoEncodingsAreWrittenInOne) {
    const std::string typedName = "\xe8\x9a\x9e \xfc.dat";  // čšž ü.dat
    const struct {
        const char* title;
        bool utf8;
    } cases[] = {{"Měření čšž ü", false}, {"数据 čšž ü", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        pod()[kPlotDataFile] = typedName;
        pod()[kPlotGraphTitle] = c.title;
        EXPECT_THROW(fxQuit(), ProgramEnd);
        std::ifstream in(programFolder + "VantorWin.INI", std::ios::binary);
        const std::string file(std::istreambuf_iterator<char>(in), {});
        EXPECT_EQ(isValidUtf8(file), c.utf8);
        const std::string name = c.utf8 ? toUtf8(typedName) : typedName;
        EXPECT_EQ(file.substr(0, name.size() + 2), name + "\r\n");

        fPublicX();
        setGlobal("cExeDir", programFolder);
        fxPlSuper();
        EXPECT_EQ(toUtf8(pod()[kPlotDataFile].text()), "čšž ü.dat");
        EXPECT_EQ(toUtf8(pod()[kPlotGraphTitle].text()), c.title);
    }
}

// A settings file cut short gives what it holds and the defaults for the rest, and says so in
// red in the status line instead of starting with a mixed description unseen.
TEST_F(GlobalState, ASettingsFileCutShortGivesTheDefaultsForTheRestAndSaysSo) {
    pod()[kPlotDataFile] = "measured.dat";
    pod()[kPlotAxisTitles] = Array{"time", "level"};
    pod()[kPlotXYPairs] = true;
    EXPECT_THROW(fxQuit(), ProgramEnd);
    const std::string settings = programFolder + "VantorWin.INI";
    std::string file;
    {
        std::ifstream in(settings, std::ios::binary);
        file.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::size_t end = 0;
    for (int line = 1; line <= 20; ++line)
        end = file.find("\r\n", end) + 2;
    std::ofstream(settings, std::ios::binary | std::ios::trunc) << file.substr(0, end);

    fPublicX();
    setGlobal("cExeDir", programFolder);
    fxMsg("");
    fxPlSuper();
    Array expected = fSuperPlotStartUp();
    expected[kPlotDataFile] = "measured.dat";
    expected[kPlotAxisTitles] = Array{"time", "    "};
    EXPECT_EQ(show(pod()), show(expected));
    EXPECT_EQ(status(), " Warning, " + settings +
                            " holds 20 of the 60 lines of a graph description, the other 40 "
                            "take their defaults! ");
    EXPECT_EQ(statusColour(), kColorDarkRed);
    EXPECT_TRUE(service.shown.empty());

    fxMsg("");
    EXPECT_THROW(fxQuit(), ProgramEnd);
    fPublicX();
    setGlobal("cExeDir", programFolder);
    fxPlSuper();
    EXPECT_EQ(status(), "") << "a whole file is read without a note";
}

// Bytes that are no text, the same at every run: a file of them in the settings file's place.
std::string randomBytes(std::size_t n) {
    std::mt19937 engine(7);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(n, '\0');
    for (char& b : bytes)
        b = static_cast<char>(byte(engine));
    return bytes;
}

// A file in the settings file's place that is no description is told in a box that names it
// and where it is kept; the program starts from its start-up description, Quit writes that one
// as the settings, and the file kept, and any kept before it, stay as they were.
TEST_F(GlobalState, ASettingsFileThatIsNoDescriptionIsToldAndKept) {
    std::string coast = "# coastline, longitude and latitude\n# two blocks\n\n";
    for (int i = 0; i < 40; ++i) {
        if (i == 20) coast += "\n";
        coast += "-" + std::to_string(50 + i) + ".32  " + std::to_string(10 + i) + ".24\n";
    }
    const std::string settings = programFolder + "VantorWin.INI";
    const std::string kept = programFolder + "VantorWin.2.INI";
    const struct {
        const char* what;
        std::string file;
        std::string why;  // "" where bytes that are no text are quoted
    } cases[] = {
        {"a data file of pairs", coast,
         "Line 18 of " + settings +
             " holds \"-64.32  24.24\" where a description holds .T. or .F."},
        {"a line of pairs", "1,2\r\n", settings + " has 1 line, a description has more"},
        {"a few random bytes", randomBytes(300), ""},
        {"many random bytes", randomBytes(20000), ""},
    };
    programTemp.write("VantorWin.1.INI", "kept before\r\n");
    const std::string head = " Warning! : No graph description! ";
    const std::string tail =
        "; the program starts from its start-up description, and the file is kept as " + kept + ".";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        programTemp.write("VantorWin.INI", c.file);
        fPublicX();
        setGlobal("cExeDir", programFolder);
        service.shown.clear();
        fxPlSuper();
        EXPECT_EQ(show(pod()), show(fSuperPlotStartUp()));
        ASSERT_EQ(service.boxes().size(), 1u);
        const std::string box = service.boxes()[0];
        if (c.why.empty()) {
            EXPECT_EQ(box.substr(0, head.size()), head);
            ASSERT_GT(box.size(), tail.size());
            EXPECT_EQ(box.substr(box.size() - tail.size()), tail);
            EXPECT_TRUE(std::ranges::none_of(box, [](char b) { return b >= 0 && b < 0x20; }))
                << "the bytes are quoted as text";
        } else {
            EXPECT_EQ(box, head + c.why + tail);
        }
        EXPECT_EQ(service.shown[0].icon, kIconStop);
        EXPECT_FALSE(fs::exists(settings));
        EXPECT_EQ(programTemp.read("VantorWin.2.INI"), c.file);
        EXPECT_EQ(programTemp.read("VantorWin.1.INI"), "kept before\r\n");

        EXPECT_THROW(fxQuit(), ProgramEnd);
        EXPECT_EQ(programTemp.read("VantorWin.INI"), fArray2StrN(fSuperPlotStartUp()));
        EXPECT_EQ(programTemp.read("VantorWin.2.INI"), c.file) << "Quit leaves the kept file";
        fs::remove(settings);
        fs::remove(kept);
    }
}

// Where no name beside it can be given to such a file, as its folder may not be written, it
// stays as it is, and the box says so; Quit, which cannot write there either, leaves it too.
TEST_F(GlobalState, ASettingsFileThatIsNoDescriptionStaysWhereItsFolderMayNotBeWritten) {
    const std::string folder = programFolder + "locked/";
    fs::create_directory(folder);
    std::ofstream(folder + "VantorWin.INI", std::ios::binary) << "1,2\r\n";
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    const OrdinaryUser user(programTemp);
    setGlobal("cExeDir", folder);
    fxPlSuper();
    EXPECT_EQ(show(pod()), show(fSuperPlotStartUp()));
    EXPECT_EQ(service.boxes(),
              std::vector<std::string>{
                  " Warning! : No graph description! " + folder +
                  "VantorWin.INI has 1 line, a description has more; the program starts from its "
                  "start-up description. The file could not be kept under another name beside it "
                  "and stays as it is."});
    service.answers = {kAnswerYes};
    EXPECT_THROW(fxQuit(), ProgramEnd);
    std::ifstream in(folder + "VantorWin.INI", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "1,2\r\n");
}

// Files written from here on stop at `bytes`, as on a full disk; the old limit comes back at the
// end of the scope.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit old_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(GlobalState, QuitAsksBeforeItLosesADescriptionThatCouldNotBeWritten) {
    const std::string settings = programFolder + "VantorWin.INI";
    const std::string old = "old.dat\r\n";
    const CurrentDirGuard inProgramFolder(programFolder);
    const struct {
        const char* why;
        bool fullDisk;  // else the program's folder is missing
        int answer;
    } cases[] = {
        {"missing folder, stay", false, kAnswerNo},
        {"missing folder, quit anyway", false, kAnswerYes},
        {"full disk, stay", true, kAnswerNo},
        {"full disk, quit anyway", true, kAnswerYes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::ofstream(settings, std::ios::binary) << old;
        std::ofstream("MinMax.LOG") << "log";
        setGlobal("cExeDir", c.fullDisk ? programFolder : programFolder + "missing/");
        pod()[kPlotDataFile] = "measured.dat";
        service.shown.clear();
        service.answers = {c.answer};
        bool ended = false;
        {
            const std::optional<FileSizeLimit> full =
                c.fullDisk ? std::optional<FileSizeLimit>(std::in_place, 16) : std::nullopt;
            try {
                fxQuit();
            } catch (const ProgramEnd&) {
                ended = true;
            }
        }
        EXPECT_EQ(ended, c.answer == kAnswerYes);
        ASSERT_EQ(service.count(ShownInteraction::Confirm), 1u);
        EXPECT_EQ(service.shown[0].title, " Warning! ");
        EXPECT_EQ(service.shown[0].buttons, kButtonsYesNo);
        EXPECT_EQ(service.shown[0].defaultButton, 1) << "Enter stays, with the description";
        EXPECT_NE(service.shown[0].text.find("could not be written"), std::string::npos);
        EXPECT_EQ(fs::exists("MinMax.LOG"), !ended) << "the work logs go only when it ends";
        std::ifstream in(settings, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), old);
        EXPECT_EQ(std::distance(fs::directory_iterator(programFolder), {}), 1 + !ended)
            << "nothing is left beside the settings file but the log";
    }
    setGlobal("cExeDir", programFolder);
    service.shown.clear();
    EXPECT_THROW(fxQuit(), ProgramEnd);
    EXPECT_TRUE(service.shown.empty()) << "a written file needs no box";
}

// A Quit killed while it wrote the settings file leaves the start of the new file beside the
// whole old one, under the writer's temporary name, and the next Quit writes under the next
// name: the first Quit that writes the settings whole clears such files away, and nothing else
// beside the settings file; one that cannot write them leaves them.
TEST_F(GlobalState, QuitClearsWhatAQuitKilledWhileWritingLeftBesideTheSettings) {
    const std::string folder = programFolder + "čšž ü 数据/";
    fs::create_directory(folder);
    setGlobal("cExeDir", folder);
    const std::string settings = folder + "VantorWin.INI";
    pod()[kPlotDataFile] = "measured.dat";
    EXPECT_THROW(fxQuit(), ProgramEnd);
    const auto read = [](const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string whole = read(settings);
    EXPECT_EXIT(killedWhileWriting(settings, whole.substr(0, whole.size() / 2)),
                ::testing::KilledBySignal(SIGKILL), "");
    ASSERT_TRUE(fs::exists(settings + ".~0"));
    const std::vector<std::string> mine = {settings + ".bak", settings + ".~old",
                                           folder + "graph.ini.~0"};
    for (const std::string& file : mine)
        std::ofstream(file, std::ios::binary) << "mine";

    {
        const FileSizeLimit full(16);
        service.answers = {kAnswerYes};
        EXPECT_THROW(fxQuit(), ProgramEnd);
    }
    EXPECT_TRUE(fs::exists(settings + ".~0")) << "the settings were not written whole";
    EXPECT_EQ(read(settings), whole);

    service.shown.clear();
    pod()[kPlotDataFile] = "again.dat";
    EXPECT_THROW(fxQuit(), ProgramEnd);
    EXPECT_TRUE(service.shown.empty());
    EXPECT_FALSE(fs::exists(settings + ".~0"));
    EXPECT_FALSE(fs::exists(settings + ".~1"));
    for (const std::string& file : mine)
        EXPECT_EQ(read(file), "mine") << file;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1 + std::ssize(mine));
    fPublicX();
    setGlobal("cExeDir", folder);
    fxPlSuper();
    EXPECT_EQ(pod()[kPlotDataFile].text(), "again.dat");
}

TEST_F(GlobalState, WithoutASettingsFileTheDefaultStaysAndNothingIsShown) {
    fxPlSuper();
    EXPECT_EQ(pod()[kPlotYColumns].text(), "2");
    EXPECT_TRUE(service.shown.empty());
}

TEST_F(GlobalState, TheStartUpLineJoinsItsPiecesWithoutSeparators) {
    setGlobal("cExeDir", "/opt/vantor/");
    setGlobal("cInpDir", "/data/");
    const std::string line = startUpLine();
    const std::string head = "AN,OS=" + APPNAME(true) + OS() + "cExeDir=/opt/vantor/" +
                             ",cInpDir=/data/,CurDrive=,CurDir=" + CURDIR() + DTOC(DATE());
    EXPECT_EQ(line.substr(0, head.size()), head);
    const std::string time = line.substr(head.size());
    ASSERT_EQ(time.size(), 8u) << line;
    EXPECT_EQ(time[2], ':');
    EXPECT_EQ(time[5], ':');
    EXPECT_EQ(DTOC(DATE()).size(), 10u) << "four-digit years";
}

}  // namespace
