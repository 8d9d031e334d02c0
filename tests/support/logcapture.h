#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Orvane::Test {

/// Collects the warnings logged while it lives, in place of the test's own message handler.
/// One at a time: the handler has nowhere to keep more than one collector.
class WarningCapture
{
public:
    WarningCapture()
    {
        s_warnings.clear();
        m_previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtWarningMsg) {
                s_warnings.push_back(text);
            }
        });
    }
    ~WarningCapture() { qInstallMessageHandler(m_previous); }
    WarningCapture(const WarningCapture &) = delete;
    WarningCapture &operator=(const WarningCapture &) = delete;

    /// The warnings so far that start with @p prefix.
    int count(const QString &prefix) const
    {
        int n = 0;
        for (const auto &warning : s_warnings) {
            n += warning.startsWith(prefix) ? 1 : 0;
        }
        return n;
    }
    const QStringList &warnings() const { return s_warnings; }

private:
    static inline QStringList s_warnings;
    QtMessageHandler m_previous = nullptr;
};

} // namespace Orvane::Test
