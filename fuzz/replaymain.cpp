// Replays the files named on the command line through a fuzz target, for builds without libFuzzer.
// Options in libFuzzer's "-name=value" form are accepted so that both builds share one test line; of them only
// -rss_limit_mb counts, checked against the peak resident size once every file ran.
#include <QByteArray>
#include <QFile>

#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int main(int argc, char **argv)
{
    LLVMFuzzerInitialize(&argc, &argv);
    long rssLimitMb = 0;
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-') {
            if (std::strncmp(argv[i], "-rss_limit_mb=", 14) == 0) {
                rssLimitMb = std::strtol(argv[i] + 14, nullptr, 10);
            }
            continue;
        }
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        const QByteArray data = file.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(data.constData()), static_cast<size_t>(data.size()));
    }
    struct rusage usage;
    if (rssLimitMb > 0 && getrusage(RUSAGE_SELF, &usage) == 0 && usage.ru_maxrss / 1024 > rssLimitMb) {
        std::fprintf(
            stderr, "peak resident size %ld MB above the limit of %ld MB\n", usage.ru_maxrss / 1024, rssLimitMb);
        return 1;
    }
    return 0;
}
