#pragma once

#include "knowledge/unalignednumber.h"
#include "orvane_export.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace Orvane {
namespace KnowledgeDb {

/// Seven-digit numeric station code (UIC country prefix and station number) in 3 bytes.
/// An eight-digit form carries a trailing check digit, which is dropped.
/// 0 is invalid, and so is anything of 100,000,000 or more: that is no station code, and
/// keeping its low bits would alias an unrelated station.
class ORVANE_EXPORT UICIdentiferBase : public UnalignedNumber<3>
{
public:
    constexpr UICIdentiferBase() = default;
    explicit constexpr UICIdentiferBase(uint32_t value)
        : UnalignedNumber<3>(normalize(value))
    { }
    /// Decimal text; text that is not an unsigned number gives 0.
    explicit UICIdentiferBase(const QString &id);

    constexpr bool isValid() const { return *this != UnalignedNumber<3>(); }

private:
    static constexpr uint32_t normalize(uint32_t value)
    {
        if (value >= 100000000) {
            return 0;
        }
        return value >= 10000000 ? value / 10 : value;
    }
};

/// Deutsche Bahn station number (IBNR).
class IBNR : public UICIdentiferBase
{
public:
    using UICIdentiferBase::UICIdentiferBase;
};

/// UIC station code.
class UICStation : public UICIdentiferBase
{
public:
    using UICIdentiferBase::UICIdentiferBase;
};

/// Five letters 'A'..'Z' as a base-27 number in 3 bytes (first letter most significant); 0 is invalid.
class ORVANE_EXPORT FiveAlphaId : public UnalignedNumber<3>
{
public:
    constexpr FiveAlphaId() = default;
    /// From a literal; anything but five letters 'A'..'Z' gives 0.
    explicit constexpr FiveAlphaId(const char (&s)[6])
        : UnalignedNumber<3>(packLiteral(s))
    { }
    /// Anything but exactly five letters 'A'..'Z' (upper case only) gives 0.
    explicit FiveAlphaId(const QString &id);

    constexpr bool isValid() const { return *this != UnalignedNumber<3>(); }
    /// The five letters; a null string for 0.
    QString toString() const;

private:
    static constexpr uint32_t packLiteral(const char (&s)[6])
    {
        uint32_t v = 0;
        for (int i = 0; i < 5; ++i) {
            if (s[i] < 'A' || s[i] > 'Z') {
                return 0;
            }
            v = v * 27 + uint32_t(s[i] - '@');
        }
        return s[5] == 0 ? v : 0;
    }
};

/// SNCF five-letter station code (for example "FRPNO").
class SncfStationId : public FiveAlphaId
{
public:
    using FiveAlphaId::FiveAlphaId;
};

/// Benerail five-letter station code.
class BenerailStationId : public FiveAlphaId
{
public:
    using FiveAlphaId::FiveAlphaId;
};

/// Finnish VR station short code: 2 to 4 letters 'A'..'Z', one 6-bit group each from bit 18 down; 0 is invalid.
class ORVANE_EXPORT VRStationCode : public UnalignedNumber<3>
{
public:
    constexpr VRStationCode() = default;
    /// From a literal; anything but 2 to 4 letters 'A'..'Z' gives 0.
    template <std::size_t L>
    explicit constexpr VRStationCode(const char (&s)[L])
        : UnalignedNumber<3>(packLiteral(s, L - 1))
    { }
    /// Anything but 2 to 4 letters 'A'..'Z' gives 0.
    explicit VRStationCode(const QString &id);

    constexpr bool isValid() const { return *this != UnalignedNumber<3>(); }
    /// The letters; a null string for 0.
    QString toString() const;

private:
    static constexpr uint32_t packLiteral(const char *s, std::size_t len)
    {
        if (len < 2 || len > 4) {
            return 0;
        }
        uint32_t v = 0;
        for (std::size_t i = 0; i < len; ++i) {
            if (s[i] < 'A' || s[i] > 'Z') {
                return 0;
            }
            v |= uint32_t(s[i] - '@') << (18 - 6 * i);
        }
        return s[len] == 0 ? v : 0;
    }
};

} // namespace KnowledgeDb
} // namespace Orvane
