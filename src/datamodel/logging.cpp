#include "logging.h"

// Info is the lowest enabled level: debug output stays off unless logging rules enable it.
Q_LOGGING_CATEGORY(orvaneLog, "org.yelk.orvane", QtInfoMsg)
Q_LOGGING_CATEGORY(orvaneValidatorLog, "org.yelk.orvane.extractorValidator", QtInfoMsg)
Q_LOGGING_CATEGORY(orvaneComparatorLog, "org.yelk.orvane.comparator", QtInfoMsg)

const QLoggingCategory &Orvane::logCategory()
{
    return orvaneLog();
}

const QLoggingCategory &Orvane::validatorLogCategory()
{
    return orvaneValidatorLog();
}

const QLoggingCategory &Orvane::comparatorLogCategory()
{
    return orvaneComparatorLog();
}
