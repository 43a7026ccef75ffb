#pragma once

#include "widgets/figurerowsui.h"

#include <QSharedPointer>

class LoadMatrixJson;

// The figures panel of a slot on the project page, under its information panel: the
// engineering figures of the slot's load matrix, kept up to date when its data or its
// mirroring changes.
class LoadMatrixFiguresUI : public FigureRowsUI
{
    Q_OBJECT
public:
    explicit LoadMatrixFiguresUI(QWidget *parent = nullptr);

    void setLoadMatrix(const QSharedPointer<LoadMatrixJson> &loadMatrix);
    // Works the figures out again, in the current language.
    void refresh();

private:
    QSharedPointer<LoadMatrixJson> m_lm;
    QMetaObject::Connection m_dataConnection;
    QMetaObject::Connection m_mirrorConnection;
};
