#pragma once

#include "orvane_export.h"
#include "passitems.h"

#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

#include <memory>

namespace ZuWallet {

class PassPrivate;

/// An Apple Wallet pass read from its archive: pass.json with the strings of one localisation.
class ORVANE_EXPORT Pass : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Type type READ type CONSTANT)
    Q_PROPERTY(QString passTypeIdentifier READ passTypeIdentifier CONSTANT)
    Q_PROPERTY(QString serialNumber READ serialNumber CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString organizationName READ organizationName CONSTANT)
    Q_PROPERTY(QString logoText READ logoText CONSTANT)
    Q_PROPERTY(QDateTime relevantDate READ relevantDate CONSTANT)
    Q_PROPERTY(QDateTime expirationDate READ expirationDate CONSTANT)
    Q_PROPERTY(QVariantList barcodes READ barcodesVariant CONSTANT)
    Q_PROPERTY(QVariantList locations READ locationsVariant CONSTANT)
    /// Every field by its key, across all groups (the first of a key wins).
    Q_PROPERTY(QVariantMap field READ fieldsByKey CONSTANT)
    Q_PROPERTY(QVariantList fields READ fieldsVariant CONSTANT)
    Q_PROPERTY(QVariantList headerFields READ headerFieldsVariant CONSTANT)
    Q_PROPERTY(QVariantList primaryFields READ primaryFieldsVariant CONSTANT)
    Q_PROPERTY(QVariantList secondaryFields READ secondaryFieldsVariant CONSTANT)
    Q_PROPERTY(QVariantList auxiliaryFields READ auxiliaryFieldsVariant CONSTANT)
    Q_PROPERTY(QVariantList backFields READ backFieldsVariant CONSTANT)
public:
    enum Type { BoardingPass = 0, Coupon = 1, EventTicket = 2, Generic = 3, StoreCard = 4 };
    Q_ENUM(Type)

    ~Pass() override;

    /// Reads a pass archive; null when it is not one. A boarding pass is a ZuWallet::BoardingPass.
    static Pass *fromData(const QByteArray &data, QObject *parent = nullptr);

    Type type() const;
    QString passTypeIdentifier() const;
    QString serialNumber() const;
    QString description() const;
    QString organizationName() const;
    QString logoText() const;
    QDateTime relevantDate() const;
    QDateTime expirationDate() const;
    QVector<Barcode> barcodes() const;
    QVector<Location> locations() const;

    QVector<Field> headerFields() const;
    QVector<Field> primaryFields() const;
    QVector<Field> secondaryFields() const;
    QVector<Field> auxiliaryFields() const;
    QVector<Field> backFields() const;
    /// All groups in the order header, primary, secondary, auxiliary, back.
    QVector<Field> fields() const;
    /// The first field of @p key in that order; a default field when there is none.
    Field field(const QString &key) const;

protected:
    Pass(Type type, std::unique_ptr<PassPrivate> &&d, QObject *parent);

private:
    QVariantList barcodesVariant() const;
    QVariantList locationsVariant() const;
    QVariantMap fieldsByKey() const;
    QVariantList fieldsVariant() const;
    QVariantList headerFieldsVariant() const;
    QVariantList primaryFieldsVariant() const;
    QVariantList secondaryFieldsVariant() const;
    QVariantList auxiliaryFieldsVariant() const;
    QVariantList backFieldsVariant() const;

    Type m_type;
    std::unique_ptr<PassPrivate> d;
};

/// A boarding pass and its kind of transport.
class ORVANE_EXPORT BoardingPass : public Pass
{
    Q_OBJECT
    Q_PROPERTY(TransitType transitType READ transitType CONSTANT)
public:
    enum TransitType { Air = 0, Boat = 1, Bus = 2, Train = 3, GenericTransit = 4 };
    Q_ENUM(TransitType)

    ~BoardingPass() override;
    TransitType transitType() const;

private:
    friend class Pass;
    BoardingPass(TransitType transitType, std::unique_ptr<PassPrivate> &&d, QObject *parent);
    TransitType m_transitType;
};

} // namespace ZuWallet
