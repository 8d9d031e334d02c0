#include "popplerutils_p.h"

#include <GlobalParams.h>

using namespace Orvane;

namespace {
std::recursive_mutex &popplerMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

// The library's own parameter instance while no scope uses it; empty while one does.
std::unique_ptr<GlobalParams> &paramsHolder()
{
    static std::unique_ptr<GlobalParams> holder;
    return holder;
}
} // namespace

PopplerParamsScope::PopplerParamsScope()
    : m_lock(popplerMutex())
{
    auto &holder = paramsHolder();
    if (!holder) {
        holder = std::make_unique<GlobalParams>();
    }
    m_saved = std::move(globalParams);
    globalParams = std::move(holder);
}

PopplerParamsScope::~PopplerParamsScope()
{
    paramsHolder() = std::move(globalParams);
    globalParams = std::move(m_saved);
}
