#include "loadmatrixfiguresui.h"

#include "loadmatrix/loadmatrixfigures.h"
#include "loadmatrix/loadmatrixjson.h"

LoadMatrixFiguresUI::LoadMatrixFiguresUI(QWidget *parent)
    : FigureRowsUI(parent)
{
    setProperty("HelpId", QStringLiteral("InfoView"));
}

void LoadMatrixFiguresUI::setLoadMatrix(const QSharedPointer<LoadMatrixJson> &loadMatrix)
{
    disconnect(m_dataConnection);
    disconnect(m_mirrorConnection);
    m_lm = loadMatrix;
    if (m_lm) {
        m_dataConnection = connect(m_lm.data(), &LoadMatrixJson::dataChanged, this, &LoadMatrixFiguresUI::refresh);
        m_mirrorConnection = connect(m_lm.data(), &LoadMatrixJson::mirroredChanged, this, &LoadMatrixFiguresUI::refresh);
    }
    refresh();
}

void LoadMatrixFiguresUI::refresh()
{
    if (!m_lm || m_lm->isEmpty()) {
        clear();
        return;
    }
    // The output side only: the motor side, with its gear ratio, is shown with the system
    // ranges, where the ratio is confirmed and used.
    setRows(FigureRows::title(), FigureRows::rows(LoadMatrixFigures::compute(*m_lm)));
}
