#include "scriptruntime_p.h"

#include <QtGlobal>

using namespace Orvane;

ScriptRuntime::ScriptRuntime() = default;
ScriptRuntime::~ScriptRuntime() = default;

void ScriptRuntime::attach(const ExtractorEngine *engine)
{
    Q_UNUSED(engine)
}
