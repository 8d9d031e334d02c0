#pragma once

#include <QByteArray>
#include <QSharedData>

namespace Orvane {

class Uic9183ParserPrivate : public QSharedData
{
public:
    /// The message that passed the last header check.
    QByteArray data;
    /// The inflated record blocks.
    QByteArray payload;
};

} // namespace Orvane
