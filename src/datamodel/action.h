#pragma once

#include "datatypes.h"

#include <QUrl>

namespace Orvane {

class ActionPrivate;

/// A schema.org action offered by a reservation or organization.
class ORVANE_EXPORT Action
{
    ORVANE_BASE_GADGET(Action)
    ORVANE_PROPERTY(QUrl, target, setTarget)
    ORVANE_PROPERTY(QVariant, result, setResult)
};

class CancelActionPrivate;
/// Cancel the reservation.
class ORVANE_EXPORT CancelAction : public Action
{
    ORVANE_GADGET(CancelAction)
};

class CheckInActionPrivate;
/// Check in.
class ORVANE_EXPORT CheckInAction : public Action
{
    ORVANE_GADGET(CheckInAction)
};

class DownloadActionPrivate;
/// Download the ticket or a document.
class ORVANE_EXPORT DownloadAction : public Action
{
    ORVANE_GADGET(DownloadAction)
};

class ReserveActionPrivate;
/// Make a reservation.
class ORVANE_EXPORT ReserveAction : public Action
{
    ORVANE_GADGET(ReserveAction)
};

class UpdateActionPrivate;
/// Change the reservation.
class ORVANE_EXPORT UpdateAction : public Action
{
    ORVANE_GADGET(UpdateAction)
};

class ViewActionPrivate;
/// View the reservation or booking.
class ORVANE_EXPORT ViewAction : public Action
{
    ORVANE_GADGET(ViewAction)
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::Action)
Q_DECLARE_METATYPE(Orvane::CancelAction)
Q_DECLARE_METATYPE(Orvane::CheckInAction)
Q_DECLARE_METATYPE(Orvane::DownloadAction)
Q_DECLARE_METATYPE(Orvane::ReserveAction)
Q_DECLARE_METATYPE(Orvane::UpdateAction)
Q_DECLARE_METATYPE(Orvane::ViewAction)
