#include <gmock/gmock.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <fstream>

#include "platform/app/SettingsFile.h"

namespace platform {
namespace {

using testing::HasSubstr;

/// The real program, started in a folder of its own that is also its home.
class ProgramTest : public testing::Test {
protected:
    ProgramTest() { environment.insert("XDG_DATA_HOME", home.path()); }

    void start(QProcess& program, const QString& arguments) {
        program.setWorkingDirectory(home.path());
        program.setProcessEnvironment(environment);
        program.start(PORUKANE_PROGRAM, arguments.split(' ', Qt::SkipEmptyParts));
    }

    /// -1 for a crash or a hang.
    static int statusOf(QProcess& program) {
        return program.waitForFinished() && program.exitStatus() == QProcess::NormalExit ? program.exitCode()
                                                                                         : -1;
    }

    void expectRefusal(const QString& arguments, int status, const char* message) {
        QProcess program;
        start(program, arguments);
        EXPECT_EQ(statusOf(program), status) << qPrintable(arguments);
        EXPECT_THAT(program.readAllStandardError().toStdString(), HasSubstr(message));
    }

    std::string write(const char* name, const char* text) {
        const std::string path = home.filePath(name).toStdString();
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
}

TEST_F(ProgramTest, NamesWhatIsWrongWithItsOptionsAndSettings) {
    write("torn.json", "{\n\"domain\": }");
    write("list.json", "[]");
    write("typo.json", R"({"domian": "a.test"})");
    write("nested.json", R"({"domain": {}})");

    expectRefusal("--colour", 2, "colour");
    expectRefusal("stray", 2, "stray");
    expectRefusal("--storage", 2, "--storage");
    expectRefusal("--storage=", 2, "--storage");
    expectRefusal("--device toaster", 2, "toaster");
    expectRefusal("--settings absent.json", 1, "absent.json: No such file");
    expectRefusal("--settings torn.json", 1, "torn.json: parse error at line 2");
    expectRefusal("--settings typo.json", 1, "no setting \"domian\"");
    expectRefusal("--settings list.json", 1, "one JSON object");
    expectRefusal("--settings nested.json", 1, "\"domain\" must be");
    expectRefusal("--storage list.json/saves", 1, "Cannot keep the save in list.json/saves");

    const rt::Settings good =
        readSettingsFile(write("good.json", R"({"domain": "a.test", "appID": 7})"), {"domain", "appID"});
    EXPECT_EQ(good.get("domain") + good.get("appID"), "a.test7");
}

TEST_F(ProgramTest, KeepsASecondCopyOffItsSaveAndQuitsInOrderOnASignal) {
    for (const int signal : {SIGKILL, SIGTERM, SIGINT}) {
        QProcess first;
        start(first, "");
        QByteArray log;
        while (!log.contains("アプリ起動") && first.waitForReadyRead()) log += first.readAllStandardOutput();
        ASSERT_EQ(first.state(), QProcess::Running) << first.readAllStandardError().toStdString();
        EXPECT_THAT(log.toStdString(), HasSubstr("no sound device"));
        expectRefusal("--storage porukane2", 1, "already running");

        kill(static_cast<pid_t>(first.processId()), signal);
        ASSERT_EQ(statusOf(first), signal == SIGKILL ? -1 : 0);
        if (signal == SIGKILL) continue;
        EXPECT_THAT(first.readAllStandardOutput().toStdString(),
                    testing::ContainsRegex("アプリ中断.*アプリ終了"));
    }
    EXPECT_TRUE(QFile::exists(home.filePath("porukane2/k604DB.db")));
}

}  // namespace
}  // namespace platform
