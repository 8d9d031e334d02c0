#pragma once

namespace Orvane {

class ExtractorEngine;

/// The per-engine JavaScript runtime of script extractors.
class ScriptRuntime
{
public:
    ScriptRuntime();
    ~ScriptRuntime();
    void attach(const ExtractorEngine *engine);
};

} // namespace Orvane
