#pragma once

#include <QByteArray>
#include <QtGlobal>

// What one JSON document may cost once parsed. The parser allocates for every value and
// every array or object, so a text far below the byte limits can still take gigabytes:
// millions of empty arrays, zeros or one-element rows. A document is measured before it is
// parsed, by a scan that only counts: values (keys of objects included), arrays and
// objects, and the depth of their nesting. Values are counted by the places they may take:
// the first, and one after every opening bracket, comma and colon outside texts, so an empty
// array or object counts as holding one.
//
// The defaults hold ten slots of the largest grid a load matrix may have (255 x 255, about
// 66 000 values and 260 arrays each) with every section of a project several times over;
// their worst case stays below 100 MB once parsed.
class JsonBudget
{
public:
    static constexpr qint64 kMaxValues = 4000000;
    static constexpr qint64 kMaxContainers = 100000;
    static constexpr int kMaxDepth = 64;

    JsonBudget() = default;
    JsonBudget(qint64 maxValues, qint64 maxContainers, int maxDepth);

    // True when `text` stays within the budget. Anything that is not JSON is measured as far
    // as the scan can (the parser refuses it afterwards); the scan stops at the first excess.
    bool admits(const QByteArray &text) const;

private:
    class Tally;

    qint64 m_maxValues = kMaxValues;
    qint64 m_maxContainers = kMaxContainers;
    int m_maxDepth = kMaxDepth;
};
