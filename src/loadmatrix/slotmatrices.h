#pragma once

#include <QSharedPointer>
#include <vector>

class LoadMatrixJson;

// Load matrices handed to a model together, each with its slot, in slot order: a project
// being read fills every slot first and then tells each model once.
struct SlotMatrix
{
    size_t loadMatrixIndex = 0;
    QSharedPointer<LoadMatrixJson> loadMatrix;
};
using SlotMatrices = std::vector<SlotMatrix>;
