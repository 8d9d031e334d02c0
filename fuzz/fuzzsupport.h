#pragma once

// Shared set-up of the fuzz targets: one application object per process, quiet logging, and a walk over the
// properties of a gadget, so that the lazily decoded fields of a reader are decoded too.

#include <QByteArray>
#include <QGuiApplication>
#include <QMetaProperty>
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

/// Reads every property of @p gadget, recursing into properties that are gadgets themselves.
inline void readProperties(const QMetaObject *mo, const void *gadget, int depth = 0)
{
    if (!mo || !gadget || depth > 4) {
        return;
    }
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const auto prop = mo->property(i);
        const QVariant value = prop.readOnGadget(gadget);
        if (const auto sub = QMetaType::metaObjectForType(value.userType());
            sub && (QMetaType::typeFlags(value.userType()) & QMetaType::IsGadget)) {
            readProperties(sub, value.constData(), depth + 1);
        } else {
            (void)value.toString();
        }
    }
}

} // namespace Orvane::Fuzz
