/*
 * Runs the built program as a child process and judges it from outside, by its exit status, its
 * output, its log and save files, and its windows, which xdotool searches and clicks. Each test
 * has a temporary folder that serves as working directory and holds the data and state folders, so
 * runs within one test find each other's files but tests do not. The environment is handed over
 * when start is called, so a test changes it before that.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QPointF>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <fstream>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/app/SettingsFile.h"

namespace platform {
namespace {

using testing::HasSubstr;

/// Only a test that fails waits this long, however busy the machine is.
constexpr int kPatienceMs = 180'000;

/// Gives what it printed.
QString xdotool(const QString& arguments) {
    QProcess tool;
    // The split is at each blank, so no single argument may contain one.
    tool.start("xdotool", arguments.split(' '));
    EXPECT_TRUE(tool.waitForFinished(kPatienceMs) && tool.exitCode() == 0) << qPrintable(arguments);
    // Without the trailing line break the output, such as a window's number, can go straight into
    // the next command.
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

std::map<std::string, std::string> readSave(const QString& path) {
    std::map<std::string, std::string> values;
    // SQLite takes a plain function pointer, so the lambda captures nothing and the map travels
    // through the `into` pointer. A NULL value is kept as an empty string; a result other than 0
    // would stop the query.
    const auto keepRow = [](void* into, int, char** cells, char**) {
        (*static_cast<decltype(values)*>(into))[cells[0]] = cells[1] ? cells[1] : "";
        return 0;
    };
    // Without the create flag a missing save is not made anew, so the query below fails and the
    // test with it. Write access lets SQLite roll back a journal that a killed program may have
    // left.
    sqlite3* save = nullptr;
    sqlite3_open_v2(qPrintable(path), &save, SQLITE_OPEN_READWRITE, nullptr);
    EXPECT_EQ(sqlite3_exec(save, "SELECT key, value FROM etc_data_k604", keepRow, &values, nullptr),
              SQLITE_OK);
    sqlite3_close(save);
    return values;
}

/// The real program, started in a folder of its own that is also its home.
class ProgramTest : public testing::Test {
protected:
    ProgramTest() {
        environment.insert("XDG_DATA_HOME", home.path());
        environment.insert("XDG_STATE_HOME", home.filePath("state"));
    }

    void start(QProcess& program, const QString& arguments) {
        program.setWorkingDirectory(home.path());
        program.setProcessEnvironment(environment);
        // Skipping empty parts makes an empty string mean no arguments at all, rather than one
        // empty argument.
        program.start(PORUKANE_PROGRAM, arguments.split(' ', Qt::SkipEmptyParts));
    }

    /// -1 for a crash or a hang.
    static int statusOf(QProcess& program) {
        // Called without a limit, waitForFinished gives up after 30 seconds, and that counts as a
        // hang.
        return program.waitForFinished() && program.exitStatus() == QProcess::NormalExit ? program.exitCode()
                                                                                         : -1;
    }

    /// A refusal to start, rather than a mistyped command line, is also shown in a window to be closed.
    void expectRefusal(const QString& arguments, int status, const char* message) {
        QProcess program;
        start(program, arguments);
        // xdotool runs with the test's own environment and so sees only the test's display. A box
        // on another display could not be found, and the search would wait until its patience ran
        // out.
        const bool onTheTestDisplay = environment.value("DISPLAY") == qEnvironmentVariable("DISPLAY");
        if (status == 1 && environment.contains("DISPLAY") && onTheTestDisplay) {
            ASSERT_TRUE(program.waitForStarted(kPatienceMs));
            const QString box =
                xdotool(QString("search --sync --onlyvisible --pid %1").arg(program.processId()));
            EXPECT_EQ(xdotool("getwindowname " + box), "ポルカネ2") << qPrintable(arguments);
            // Return closes the box. Until then the program stays open, and statusOf would report
            // -1.
            xdotool("windowfocus " + box + " key Return");
        }
        EXPECT_EQ(statusOf(program), status) << qPrintable(arguments);
        EXPECT_THAT(program.readAllStandardError().toStdString(), HasSubstr(message));
    }

    std::string write(const char* name, const char* text) {
        const std::string path = home.filePath(name).toStdString();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a program reads it.
        std::ofstream(path) << text;
        return path;
    }

    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(ProgramTest, WithoutADisplayItHelpsOrSaysSo) {
    environment.remove("DISPLAY");
    for (const auto& [option, text] : {std::pair{"--help", "--storage DIR"}, {"--version", "porukane2 1."}}) {
        QProcess program;
        start(program, option);
        EXPECT_EQ(statusOf(program), 0);
        EXPECT_THAT(program.readAllStandardOutput().toStdString(), HasSubstr(text));
    }
    expectRefusal("", 1, "no display");
    // There is still no display here, yet the complaint is about the file: the settings are read
    // before a display is needed.
    expectRefusal("--settings absent.json", 1, "absent.json: No such file");

    environment.insert("DISPLAY", ":4711");
    expectRefusal("", 1, "Cannot reach the display :4711");
}

TEST_F(ProgramTest, FindsTheSaveAndLogFoldersAsTheXdgRulesSay) {
    // Hides the fixture's folder of the same name. This one is the user's home from the password
    // database, which is expected wherever HOME is empty or unset.
    const std::string home = getpwuid(getuid())->pw_dir;
    const struct {
        const char *homeVariable, *stateHome;
        std::string logDir;
    } cases[] = {{"", "relative/state", home + "/.local/state"},
                 {nullptr, nullptr, home + "/.local/state"},
                 {"/nowhere", "/var/state", "/var/state"}};
    // A null pointer removes the variable, while an empty string leaves it set but empty; the
    // cases cover both.
    const auto set = [this](const char* variable, const char* value) {
        value ? environment.insert(variable, value) : environment.remove(variable);
    };
    for (const auto& [homeVariable, stateHome, logDir] : cases) {
        set("HOME", homeVariable);
        set("XDG_STATE_HOME", stateHome);
        // The XDG rules ignore relative paths, so the data folder falls back to the one under the
        // home. With HOME at /nowhere, the help must name /nowhere/.local/share/porukane2.
        environment.insert("XDG_DATA_HOME", "relative/data");
        QProcess program;
        start(program, "--help");
        EXPECT_EQ(statusOf(program), 0);
        const std::string help = program.readAllStandardOutput().toStdString();
        const std::string dataDir = homeVariable && *homeVariable ? homeVariable : home;
        EXPECT_THAT(help, HasSubstr("(default: " + dataDir + "/.local/share/porukane2)"));
        EXPECT_THAT(help, HasSubstr(" goes to " + logDir + "/porukane2/porukane2.log,\n"));
    }
}

TEST_F(ProgramTest, NamesWhatIsWrongWithItsOptionsAndSettings) {
    write("torn.json", "{\n\"domain\": }");
    write("list.json", "[]");
    write("typo.json", R"({"domian": "a.test"})");
    write("nested.json", R"({"domain": {}})");
    // Opening a pipe that nobody writes to blocks, so a program that opened it like a plain file
    // would hang and show up as -1 instead of 1.
    ASSERT_EQ(mkfifo(qPrintable(home.filePath("fifo")), 0600), 0);

    // Status 2 stands for a mistyped command line, status 1 for a well-formed one whose files
    // cannot be used.
    expectRefusal("--colour", 2, "colour");
    expectRefusal("stray", 2, "stray");
    expectRefusal("--storage", 2, "--storage");
    expectRefusal("--storage=", 2, "--storage");
    expectRefusal("--device toaster", 2, "toaster");
    for (const char* painters : {"0", "65", "two"}) expectRefusal(QString("--painters ") + painters, 2, "--painters");
    expectRefusal("--settings absent.json", 1, "absent.json: No such file");
    expectRefusal("--settings torn.json", 1, "torn.json: parse error at line 2");
    expectRefusal("--settings typo.json", 1, "no setting \"domian\"");
    expectRefusal("--settings list.json", 1, "one JSON object");
    expectRefusal("--settings nested.json", 1, "\"domain\" must be");
    // list.json is a plain file, so no folder can be made beneath it.
    expectRefusal("--storage list.json/saves", 1, "Cannot keep the save in list.json/saves");
    for (const char* device : {"/dev/zero", "fifo"})
        expectRefusal(QString("--settings ") + device, 1, "must be a plain file");
    // 2 << 20 is 2097152 characters, twice the limit of 1 MiB.
    write("large.json", ("{\"domain\": \"" + std::string(2 << 20, 'a') + "\"}").c_str());
    expectRefusal("--settings large.json", 1, "larger than 1 MiB");

    // Read in the test's own process, without starting the program. The number 7 comes back as
    // text, so the two values join to a.test7.
    const rt::Settings good =
        readSettingsFile(write("good.json", R"({"domain": "a.test", "appID": 7})"), {"domain", "appID"});
    EXPECT_EQ(good.get("domain") + good.get("appID"), "a.test7");
}

TEST_F(ProgramTest, KeepsASecondCopyOffItsSaveAndQuitsInOrderOnASignal) {
    // All three runs share one folder, and the killed one comes first, so the later two also show
    // that what it leaves behind does not stop a new start.
    for (const int signal : {SIGKILL, SIGTERM, SIGINT}) {
        QProcess first;
        start(first, "--verbose");
        // Collected across reads, since the awaited message may arrive in pieces. Waiting for it
        // makes sure that the first copy is up before the second one starts.
        QByteArray log;
        while (!log.contains("アプリ起動") && first.waitForReadyRead()) log += first.readAllStandardOutput();
        ASSERT_EQ(first.state(), QProcess::Running) << first.readAllStandardError().toStdString();
        EXPECT_THAT(log.toStdString(), HasSubstr("no sound device"));
        // Relative to the working directory, this is the very folder that the first copy uses by
        // default, as XDG_DATA_HOME points to the same place.
        expectRefusal("--storage porukane2", 1, "already running");

        kill(static_cast<pid_t>(first.processId()), signal);
        ASSERT_EQ(statusOf(first), signal == SIGKILL ? -1 : 0);
        // A killed program has no chance to write its closing lines.
        if (signal == SIGKILL) continue;
        EXPECT_THAT(first.readAllStandardOutput().toStdString(),
                    testing::ContainsRegex("アプリ中断.*アプリ終了"));
    }
    EXPECT_TRUE(QFile::exists(home.filePath("porukane2/k604DB.db")));
}

TEST_F(ProgramTest, KeepsItsLogInAFileAndShowsOnlyWarningsAndErrorsUnlessVerbose) {
    const auto logOf = [this](const char* name) {
        std::ifstream file(home.filePath(QString("state/porukane2/") + name).toStdString());
        return std::string(std::istreambuf_iterator(file), {});
    };
    for (const char* arguments : {"", "--verbose"}) {
        SCOPED_TRACE(arguments);
        QProcess game;
        start(game, arguments);
        // The second run has begun once it has moved the first's file aside.
        const auto begun = [&] {
            return logOf("porukane2.log").find("アプリ起動") != std::string::npos &&
                   (!*arguments || logOf("porukane2.log.1").find("アプリ終了") != std::string::npos);
        };
        // The 20 ms wait is also the pause between two looks at the log; should it see the program
        // end, the test fails at once.
        for (const QDeadlineTimer deadline(kPatienceMs); !begun();)
            ASSERT_FALSE(game.waitForFinished(20) || deadline.hasExpired())
                << game.readAllStandardError().toStdString();
        kill(static_cast<pid_t>(game.processId()), SIGTERM);
        ASSERT_EQ(statusOf(game), 0);
        const std::string log = logOf("porukane2.log");
        EXPECT_THAT(log, testing::ContainsRegex("アプリ中断.*アプリ終了"));
        if (*arguments) {
            EXPECT_EQ(game.readAllStandardOutput().toStdString(), log);
        } else {
            EXPECT_EQ(game.readAllStandardOutput(), "");
            const std::string errors = game.readAllStandardError().toStdString();
            // What a quiet run prints must be warnings or errors only, and each line must stand in
            // the log file too.
            for (const auto& line : QString::fromStdString(errors).split('\n', Qt::SkipEmptyParts)) {
                EXPECT_TRUE(line.contains("<WARNING> ") || line.contains("<ERROR> ")) << qPrintable(line);
                EXPECT_THAT(log, HasSubstr(line.toStdString()));
            }
        }
    }
}

TEST_F(ProgramTest, ANewcomerGetsThroughTheTermsToTheTutorialAndIsSaved) {
    QProcess game;
    start(game, "--verbose");
    ASSERT_TRUE(game.waitForStarted(kPatienceMs));
    const QString window = xdotool(QString("search --sync --onlyvisible --pid %1").arg(game.processId()));
    const auto size = QRegularExpression(R"(Geometry: (\d+)x)").match(xdotool("getwindowgeometry " + window));
    ASSERT_TRUE(size.hasMatch()) << game.readAllStandardError().toStdString();
    // The button positions are given for a width of 640. In a window 320 wide the scale is 0.5,
    // and the start button at (320, 976) is clicked at (160, 488).
    const double scale = size.captured(1).toDouble() / 640;

    // Neither spot is a button on the other's screen, so the clicks need not wait for anything.
    constexpr QPointF kStartButton(320, 976), kAgreeButton(432, 844);
    QByteArray log;
    for (const QDeadlineTimer deadline(kPatienceMs); !log.contains("First-001-Begin");) {
        ASSERT_TRUE(game.state() == QProcess::Running && !deadline.hasExpired()) << log.toStdString();
        // Both spots are clicked in every round, whichever screen is showing, until the log tells
        // that the tutorial has begun.
        for (const QPointF button : {kStartButton, kAgreeButton}) {
            const QPoint pixel = (button * scale).toPoint();
            xdotool(QString("mousemove --window %1 %2 %3 click 1").arg(window).arg(pixel.x()).arg(pixel.y()));
        }
        game.waitForReadyRead(100);
        log += game.readAllStandardOutput();
    }

    // Without a window manager there is no close button, so the game gets no warning.
    xdotool("windowkill " + window);
    ASSERT_TRUE(game.waitForFinished(kPatienceMs));
    using testing::Pair;
    // The program was cut off, so these rows must have been saved before that. Further rows are
    // allowed.
    EXPECT_THAT(readSave(home.filePath("porukane2/k604DB.db")),
                testing::IsSupersetOf({Pair("lastStageNo", "1"), Pair("tutorial", "0")}));
    std::ifstream terms(home.filePath("porukane2/295ff4d3dc7e71b95ce57b105274f0ec").toStdString());
    EXPECT_THAT(std::string(std::istreambuf_iterator(terms), {}), HasSubstr(R"("agreedVer":"20)"));
}

}  // namespace
}  // namespace platform
