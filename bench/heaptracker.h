// Peak heap accounting for the benchmarks: glibc's own entry points under ours, for every allocation of the
// process. Include in exactly one file of a benchmark executable.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <malloc.h>

extern "C" {
void *__libc_malloc(size_t);
void *__libc_calloc(size_t, size_t);
void *__libc_realloc(void *, size_t);
void *__libc_memalign(size_t, size_t);
void __libc_free(void *);
}

static std::atomic<long long> s_current { 0 };
static std::atomic<long long> s_peak { 0 };

static void track(void *p)
{
    if (p) {
        const auto now = s_current += static_cast<long long>(malloc_usable_size(p));
        auto peak = s_peak.load();
        while (now > peak && !s_peak.compare_exchange_weak(peak, now)) { }
    }
}

static void untrack(void *p)
{
    if (p) {
        s_current -= static_cast<long long>(malloc_usable_size(p));
    }
}

extern "C" {
void *malloc(size_t n)
{
    auto p = __libc_malloc(n);
    track(p);
    return p;
}
void *calloc(size_t n, size_t s)
{
    auto p = __libc_calloc(n, s);
    track(p);
    return p;
}
void *realloc(void *old, size_t n)
{
    untrack(old);
    auto p = __libc_realloc(old, n);
    track(p ? p : (n ? old : nullptr));
    return p;
}
void *memalign(size_t a, size_t n)
{
    auto p = __libc_memalign(a, n);
    track(p);
    return p;
}
void *aligned_alloc(size_t a, size_t n)
{
    return memalign(a, n);
}
int posix_memalign(void **out, size_t a, size_t n)
{
    *out = memalign(a, n);
    return *out ? 0 : ENOMEM;
}
void free(void *p)
{
    untrack(p);
    __libc_free(p);
}
}

/// Runs @p op once per iteration and reports the highest heap use above the level at its start as "peak_kB".
template <typename F> static void measure(benchmark::State &state, F &&op)
{
    long long peak = 0;
    for (auto _ : state) {
        const auto start = s_current.load();
        s_peak = start;
        op();
        peak = std::max(peak, s_peak.load() - start);
    }
    state.counters["peak_kB"] = double(peak) / 1024.0;
}
