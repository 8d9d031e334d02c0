/*
 * Converts station codes between text and the 24-bit numbers used as lookup keys, with 0 standing
 * for text that does not fit. The letter packers do for runtime strings what the constexpr ones in
 * the class definitions do for literals; both must stay in step, or a parsed code would not equal
 * its literal.
 */
#include "knowledge/stationidentifier.h"

using namespace Orvane;
using namespace Orvane::KnowledgeDb;

// toUInt gives 0 on failure, and the numeric constructor shortens eight digits: "12345678" becomes
// 1234567.
UICIdentiferBase::UICIdentiferBase(const QString &id)
    : UICIdentiferBase(id.toUInt(nullptr, 10))
{ }

static uint32_t fiveAlphaValue(const QString &id)
{
    if (id.size() != 5) {
        return 0;
    }
    uint32_t v = 0;
    for (const QChar c : id) {
        if (c < QLatin1Char('A') || c > QLatin1Char('Z')) {
            return 0;
        }
        // Base 27 makes five letters fit: "ZZZZZ" is 27^5 - 1 = 14348906, below 2^24, while 5 bits
        // per letter would need 25.
        v = v * 27 + uint32_t(c.unicode() - '@');
    }
    return v;
}

FiveAlphaId::FiveAlphaId(const QString &id)
    : UnalignedNumber<3>(fiveAlphaValue(id))
{ }

QString FiveAlphaId::toString() const
{
    auto v = value();
    if (v == 0) {
        return {};
    }
    QString s(5, Qt::Uninitialized);
    // The remainder yields the last letter first, so the string is filled from its end.
    for (int i = 4; i >= 0; --i) {
        s[i] = QLatin1Char(char(v % 27 + '@'));
        v /= 27;
    }
    return s;
}

static uint32_t vrValue(const QString &id)
{
    if (id.size() < 2 || id.size() > 4) {
        return 0;
    }
    uint32_t v = 0;
    for (int i = 0; i < id.size(); ++i) {
        const auto c = id.at(i);
        if (c < QLatin1Char('A') || c > QLatin1Char('Z')) {
            return 0;
        }
        // "AB" gives (1 << 18) | (2 << 12) = 270336; the unused low groups stay zero, which tells
        // toString where to stop.
        v |= uint32_t(c.unicode() - '@') << (18 - 6 * i);
    }
    return v;
}

VRStationCode::VRStationCode(const QString &id)
    : UnalignedNumber<3>(vrValue(id))
{ }

QString VRStationCode::toString() const
{
    const auto v = value();
    if (v == 0) {
        return {};
    }
    QString s;
    for (int shift = 18; shift >= 0; shift -= 6) {
        const auto group = (v >> shift) & 63;
        if (group == 0) {
            break;
        }
        s.push_back(QLatin1Char(char(group + '@')));
    }
    return s;
}
