/*
 * Defines the records behind a small family of action types and has macros generate their members.
 * The base record keeps a target URL and a result; each subclass record derives from it without
 * fields of its own, so the subclasses differ by type alone.
 */
#include "action.h"
#include "datatypes_p.h"

using namespace Orvane;

namespace Orvane {
class ActionPrivate : public QSharedData
{
    ORVANE_PRIVATE_BASE(Action)
    QUrl target;
    // A QVariant, so the result is not tied to one type.
    QVariant result;
};

class CancelActionPrivate : public ActionPrivate
{
    ORVANE_PRIVATE(CancelAction, Action)
};
class CheckInActionPrivate : public ActionPrivate
{
    ORVANE_PRIVATE(CheckInAction, Action)
};
class DownloadActionPrivate : public ActionPrivate
{
    ORVANE_PRIVATE(DownloadAction, Action)
};
class ReserveActionPrivate : public ActionPrivate
{
    ORVANE_PRIVATE(ReserveAction, Action)
};
class UpdateActionPrivate : public ActionPrivate
{
    ORVANE_PRIVATE(UpdateAction, Action)
};
class ViewActionPrivate : public ActionPrivate
{
    ORVANE_PRIVATE(ViewAction, Action)
};
} // namespace Orvane

// A field added to the record also needs a property line and an entry in the equality list.
ORVANE_MAKE_CLASS(Action)
ORVANE_MAKE_PROPERTY(Action, QUrl, target, setTarget)
ORVANE_MAKE_PROPERTY(Action, QVariant, result, setResult)
ORVANE_MAKE_EQUALITY(Action, &ActionPrivate::result, &ActionPrivate::target)

ORVANE_MAKE_SUB_CLASS(CancelAction, Action)
ORVANE_MAKE_SUB_EQUALITY(CancelAction, Action)
ORVANE_MAKE_SUB_CLASS(CheckInAction, Action)
ORVANE_MAKE_SUB_EQUALITY(CheckInAction, Action)
ORVANE_MAKE_SUB_CLASS(DownloadAction, Action)
ORVANE_MAKE_SUB_EQUALITY(DownloadAction, Action)
ORVANE_MAKE_SUB_CLASS(ReserveAction, Action)
ORVANE_MAKE_SUB_EQUALITY(ReserveAction, Action)
ORVANE_MAKE_SUB_CLASS(UpdateAction, Action)
ORVANE_MAKE_SUB_EQUALITY(UpdateAction, Action)
ORVANE_MAKE_SUB_CLASS(ViewAction, Action)
ORVANE_MAKE_SUB_EQUALITY(ViewAction, Action)
