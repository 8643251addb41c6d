// tovi_bench NAME ours|baseline SIZE: one measurement in a fresh process, printed as "key value"
// lines. scripts/bench runs these interleaved and compares the medians.

#include "Harness.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    bench::Application application(argc, argv);
    if (argc != 4 || (std::strcmp(argv[2], "ours") != 0 && std::strcmp(argv[2], "baseline") != 0)) {
        std::fprintf(stderr, "usage: tovi_bench NAME ours|baseline SIZE\nruns:");
        for (const bench::Run& run : bench::runs())
            std::fprintf(stderr, " %s", run.name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    for (const bench::Run& run : bench::runs()) {
        if (std::strcmp(run.name, argv[1]) != 0)
            continue;
        bench::warmUp();
        const bench::Results results = run.measure(std::strcmp(argv[2], "ours") == 0, std::atoi(argv[3]));
        for (const auto& [key, value] : results)
            std::printf("%s %.3f\n", key.c_str(), value);
        return 0;
    }
    std::fprintf(stderr, "no run named %s\n", argv[1]);
    return 2;
}
