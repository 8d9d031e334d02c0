#pragma once

#include "uic9183block.h"

#include <QDateTime>

namespace Orvane {

/// The main record "U_HEAD": issuer, ticket key, issuing time, flags and languages.
class ORVANE_EXPORT Uic9183Head
{
    Q_GADGET
    Q_PROPERTY(int issuerCompanyCodeNumeric READ issuerCompanyCodeNumeric)
    Q_PROPERTY(QString issuerCompanyCodeString READ issuerCompanyCodeString)
    Q_PROPERTY(QString ticketKey READ ticketKey)
    Q_PROPERTY(QDateTime issuingDateTime READ issuingDateTime)
    Q_PROPERTY(int flags READ flags)
    Q_PROPERTY(QString primaryLanguage READ primaryLanguage)
    Q_PROPERTY(QString secondaryLanguage READ secondaryLanguage)
public:
    static constexpr const char RecordId[] = "U_HEAD";

    Uic9183Head() = default;
    /// Valid only for a block of version 1 and length 53.
    explicit Uic9183Head(const Uic9183Block &block);

    bool isValid() const { return !m_block.isNull(); }

    int issuerCompanyCodeNumeric() const;
    QString issuerCompanyCodeString() const;
    QString ticketKey() const;
    /// Local time; invalid when the field is no date and time.
    QDateTime issuingDateTime() const;
    int flags() const;
    QString primaryLanguage() const;
    QString secondaryLanguage() const;

private:
    int number(int offset, int length) const;
    QString text(int offset, int length) const;

    Uic9183Block m_block;
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::Uic9183Head)
