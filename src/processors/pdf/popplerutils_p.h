#pragma once

#include "orvane_export.h"

#include <memory>
#include <mutex>

class GlobalParams;

namespace Orvane {

/// Puts the library's own poppler parameters into poppler's process-wide `globalParams` for its lifetime.
///
/// The swap touches process-wide state, so every scope also holds one recursive mutex: PDF work of all
/// documents and threads is serialised, and nested scopes on one thread are fine.
class ORVANE_EXPORT PopplerParamsScope
{
public:
    PopplerParamsScope();
    ~PopplerParamsScope();
    PopplerParamsScope(const PopplerParamsScope &) = delete;
    PopplerParamsScope &operator=(const PopplerParamsScope &) = delete;

private:
    // Declared first: taken before the swap and released only after it is undone.
    std::unique_lock<std::recursive_mutex> m_lock;
    std::unique_ptr<GlobalParams> m_saved;
};

} // namespace Orvane
