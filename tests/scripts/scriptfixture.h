#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace Orvane::Test {

/// One document run through the engine with the built-in collection, for one entry of it.
struct ScriptFixture
{
    /// Row name; also names the golden file of the output, golden/<name>.json (blanks as "-").
    QString name;
    /// The entry under test, by script file name and entry function.
    QString script;
    QString function;
    /// The document, recognised from its bytes as an application would hand it over.
    std::function<QByteArray()> data;
    /// False: the entry must not be the one that produced a node's result.
    bool matches = true;
};

/// Registers the fixtures of one group of scripts; used through a static object in each fixture file:
///     static const ScriptFixtureGroup group(&fixtures);
struct ScriptFixtureGroup
{
    explicit ScriptFixtureGroup(std::vector<ScriptFixture> (*make)());
    static std::vector<ScriptFixture> allFixtures();
};

} // namespace Orvane::Test
