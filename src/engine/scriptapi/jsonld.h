#pragma once

#include "orvane_export.h"

#include <QDateTime>
#include <QJSValue>
#include <QObject>
#include <QVariant>

#include <vector>

class QJSEngine;

namespace Orvane {
namespace JsApi {

/// JSON-LD building blocks and date parsing for scripts.
class ORVANE_EXPORT JsonLd : public QObject
{
    Q_OBJECT
public:
    explicit JsonLd(QJSEngine *engine);
    ~JsonLd() override;

    /// A new object of @p typeName.
    Q_INVOKABLE QJSValue newObject(const QString &typeName) const;
    Q_INVOKABLE QJSValue newFlightReservation() const;
    Q_INVOKABLE QJSValue newTrainReservation() const;
    Q_INVOKABLE QJSValue newBusReservation() const;
    Q_INVOKABLE QJSValue newLodgingReservation() const;
    Q_INVOKABLE QJSValue newEventReservation() const;
    Q_INVOKABLE QJSValue newFoodEstablishmentReservation() const;
    Q_INVOKABLE QJSValue newRentalCarReservation() const;
    Q_INVOKABLE QJSValue newBoatReservation() const;
    Q_INVOKABLE QJSValue trainToBusReservation(const QJSValue &trainRes) const;
    Q_INVOKABLE QJSValue busToTrainReservation(const QJSValue &busRes) const;
    /// Parses @p dtStr with one format or an array of them, in one locale or an array of them;
    /// a missing year is completed from the context date.
    Q_INVOKABLE QDateTime toDateTime(const QString &dtStr, const QJSValue &format, const QJSValue &localeName) const;
    /// Value objects as JSON-LD.
    Q_INVOKABLE QJSValue toJson(const QVariant &v) const;
    /// A deep copy.
    Q_INVOKABLE QJSValue clone(const QJSValue &v) const;
    /// Coordinates from a map link, or undefined.
    Q_INVOKABLE QJSValue toGeoCoordinates(const QString &mapUrl) const;
    /// A property of a value object in its JSON-LD form, keeping the time zone of date-times.
    Q_INVOKABLE QJSValue readQDateTime(const QVariant &obj, const QString &propName) const;
    /// @p rhs's set properties over @p lhs.
    Q_INVOKABLE QJSValue apply(const QJSValue &lhs, const QJSValue &rhs) const;

    void setContextDate(const QDateTime &dt);
    QDateTime contextDate() const;

private:
    QJSValue newPlace(const QString &typeName) const;
    QDateTime parseDateTime(const QString &dtStr, const QString &format, const QString &localeName) const;
    QDateTime toDateTimeNested(const QString &dtStr, const QJSValue &format, const QJSValue &localeName,
        std::vector<QJSValue> &enclosingArrays) const;

    QJSEngine *m_engine;
    QDateTime m_contextDate;
};

} // namespace JsApi
} // namespace Orvane
