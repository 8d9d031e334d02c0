#pragma once

#include <QLoggingCategory>

/// "org.yelk.zupacker": members skipped while reading and failures of the archive library.
Q_DECLARE_LOGGING_CATEGORY(ZuPackerLog)
