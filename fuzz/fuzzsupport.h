#pragma once

// Shared set-up of the fuzz targets: one application object per process, quiet logging, and a walk over the
// properties of a gadget, so that the lazily decoded fields of a reader are decoded too.

#include <QByteArray>
#include <QDateTime>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSequentialIterable>
#include <QTimeZone>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace Orvane::Fuzz {

enum class Application { Core, Gui };

inline void initialize(Application kind)
{
    static int argc = 1;
    static char name[] = "orvane-fuzz";
    static char *argv[] = { name, nullptr };
    // Never destroyed: libFuzzer leaves through exit(), after Qt's own statics may be gone.
    static QCoreApplication *app = nullptr;
    if (app) {
        return;
    }
    if (kind == Application::Gui) {
        // Image plugins and fonts need a GUI application; no display is there.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        app = new QGuiApplication(argc, argv);
    } else {
        app = new QCoreApplication(argc, argv);
    }
    // Log lines are formatted (that code runs) but not printed: printing would dominate the run time.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

inline QByteArray bytes(const uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size));
}

/// The fixed reference date of the targets, for readers that complete partial dates.
inline QDateTime contextDate()
{
    return QDateTime({ 2026, 6, 1 }, { 12, 0 }, QTimeZone::utc());
}

inline void readValue(const QVariant &value, int depth);

/// Reads every property of @p gadget, recursing into properties that are gadgets themselves or lists of
/// them, and calls its invokable methods that take no argument or only a reference date: scripts reach
/// the same fields that way.
inline void readProperties(const QMetaObject *mo, const void *gadget, int depth = 0)
{
    if (!mo || !gadget || depth > 4) {
        return;
    }
    for (int i = 0; i < mo->propertyCount(); ++i) {
        readValue(mo->property(i).readOnGadget(gadget), depth);
    }
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        const auto method = mo->method(i);
        const int returnType = method.returnType();
        if (method.methodType() != QMetaMethod::Method || returnType == QMetaType::UnknownType) {
            continue;
        }
        const bool withDate = method.parameterCount() == 1 && method.parameterType(0) == QMetaType::QDateTime;
        if (method.parameterCount() != 0 && !withDate) {
            continue;
        }
        QVariant result(returnType == QMetaType::Void ? QMetaType::UnknownType : returnType, nullptr);
        const QGenericReturnArgument ret(method.typeName(), result.data());
        const QDateTime date = contextDate();
        const bool called = withDate ? method.invokeOnGadget(const_cast<void *>(gadget), ret, Q_ARG(QDateTime, date))
                                     : method.invokeOnGadget(const_cast<void *>(gadget), ret);
        if (called) {
            readValue(result, depth);
        }
    }
}

inline void readValue(const QVariant &value, int depth)
{
    const int type = value.userType();
    if (const auto sub = QMetaType::metaObjectForType(type);
        sub && (QMetaType::typeFlags(type) & QMetaType::IsGadget)) {
        readProperties(sub, value.constData(), depth + 1);
    } else if (type != QMetaType::QString && type != QMetaType::QByteArray && type != QMetaType::QStringList
        && value.canConvert<QVariantList>()) {
        int count = 0;
        for (const auto &element : value.value<QSequentialIterable>()) {
            if (++count > 16) {
                break;
            }
            readValue(element, depth + 1);
        }
    } else {
        (void)value.toString();
    }
}

} // namespace Orvane::Fuzz
