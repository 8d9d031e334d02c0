#pragma once

#include "uic9183block.h"
#include "uic9183header.h"

#include <QByteArray>
#include <QDateTime>
#include <QExplicitlySharedDataPointer>
#include <QMetaType>

namespace Orvane {

class Uic9183ParserPrivate;

/// A UIC 918.3 ticket message: its outer header and the record blocks of its inflated payload.
///
/// Explicitly shared: copies see the same state, also what a later parse() writes. The signature is
/// carried, never verified.
class ORVANE_EXPORT Uic9183Parser
{
    Q_GADGET
    Q_PROPERTY(QByteArray rawData READ rawData)
public:
    Uic9183Parser();
    Uic9183Parser(const Uic9183Parser &);
    ~Uic9183Parser();
    Uic9183Parser &operator=(const Uic9183Parser &);

    /// Checks the header of @p data and inflates its payload; check isValid() afterwards.
    void parse(const QByteArray &data);
    /// Accepted and kept for the callers' sake; nothing here depends on a context date.
    void setContextDate(const QDateTime &);

    /// Whether the payload inflated to at least one byte.
    bool isValid() const;
    /// The message given to the last successful header check.
    QByteArray rawData() const;
    Uic9183Header header() const;

    /// The block at the start of the payload.
    Uic9183Block firstBlock() const;
    /// The first block whose id is the first 6 characters of @p id; the walk stops at the first broken block.
    Uic9183Block findBlock(const char *id) const;

    /// Cheap test whether @p data may be a UIC 918.3 message: its header only, nothing inflated.
    static bool maybeUic9183(const QByteArray &data);

private:
    QExplicitlySharedDataPointer<Uic9183ParserPrivate> d;
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::Uic9183Parser)
