// Start-up of the command-line tool on a small input (a boarding-pass string), against a program on Qt Core
// alone reading the same file and against that program linked against the library (the dynamic loader's
// share, the tool's real floor): all whole processes, started and waited for, output discarded.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

// POSIX leaves this declaration to the program. The children are started with the benchmark's own
// environment.
extern char **environ;

namespace {
// The programs are looked up beside the benchmark binary, whatever the working directory is. If
// the link cannot be read, the current directory is used.
std::string binaryDirectory()
{
    char path[4096];
    // readlink adds no terminator, so one byte is kept free for it.
    const auto n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n <= 0) {
        return ".";
    }
    path[n] = '\0';
    return QFileInfo(QString::fromLocal8Bit(path)).absolutePath().toStdString();
}

// The static directory keeps the file in place until the benchmark exits.
const std::string &inputFile()
{
    static QTemporaryDir dir;
    static const std::string path = [] {
        const auto file = dir.filePath(QStringLiteral("pass.txt"));
        QFile out(file);
        if (out.open(QIODevice::WriteOnly)) {
            out.write("M1DESMARAIS/LUC       EABC123 YULFRAAC 0834 326J001A0025 100");
        }
        return file.toStdString();
    }();
    return path;
}

void runProcess(benchmark::State &state, const std::string &program)
{
    // Calling inputFile() here also writes the file before timing starts. Both strings outlive the
    // loop, so the pointers stay valid.
    std::vector<char *> argv { const_cast<char *>(program.c_str()), const_cast<char *>(inputFile().c_str()), nullptr };
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("could not start the program");
            break;
        }
        int status = 0;
        // Waiting inside the loop makes the time cover the whole process, and collects each child
        // before the next starts.
        waitpid(pid, &status, 0);
        // The exit code is only meaningful after a normal exit, so death by a signal is tested
        // first.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}

void BM_ExtractorStartup(benchmark::State &state)
{
    runProcess(state, binaryDirectory() + "/orvane-extractor");
}

void BM_QtCoreStartupFloor(benchmark::State &state)
{
    runProcess(state, binaryDirectory() + "/startupfloor");
}

void BM_LibraryStartupFloor(benchmark::State &state)
{
    runProcess(state, binaryDirectory() + "/libraryfloor");
}
} // namespace

// The work happens in child processes, which the benchmark's own CPU time does not include, so
// wall-clock time is used.
BENCHMARK(BM_ExtractorStartup)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QtCoreStartupFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LibraryStartupFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
