#pragma once

#include <QByteArray>
#include <QVector>

#include <initializer_list>

/// Binary property lists for tests, built object by object.
namespace Orvane::Test::PListBuilder {
/// A list of the encoded objects with offset table and trailer; reference size 1 unless given.
QByteArray bplist(const QVector<QByteArray> &objects, int root = 0, int refSize = 1);
/// The marker of a sized object (data, string, array, dict), with the extended length form from 15.
QByteArray marker(int kind, int length);
QByteArray str(const QByteArray &s);
QByteArray uid(int i);
QByteArray refs(std::initializer_list<int> l);
QByteArray dict(std::initializer_list<int> keys, std::initializer_list<int> values);
QByteArray array(std::initializer_list<int> values);
/// An NSKeyedArchiver archive: objects 0..8 are its frame, the given objects follow from index 9 and make
/// up $objects, so UIDs count positions from there; dictionary references are object indexes (position + 9).
QByteArray keyedArchive(
    const QVector<QByteArray> &archived, const QByteArray &archiver = "NSKeyedArchiver", int rootPosition = 1);
/// {"@type": "FlightReservation", "name": 42}, archived as a subclass of NSDictionary with a surplus key.
QByteArray flightArchive();
} // namespace Orvane::Test::PListBuilder
