#pragma once

#include "widgets/picturesource.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <QtDataVisualization/Q3DBars>

// One line of the picture's key: a shown slot's colour and title.
struct BarGraphKeyEntry
{
    QColor colour;
    QString title;
};

// The picture of the 3D bar graph as it is shown, rendered by the graph itself at its size,
// with a key below it: the colour and title of every series shown. An SVG document holds
// the graph as an image and the key as text.
class BarGraphPicture : public PictureSource
{
public:
    BarGraphPicture(Q3DBars *graph, const QList<BarGraphKeyEntry> &key = {}, const QFont &font = QFont());

    bool hasPicture() const override;
    QSize pictureSize() const override;
    QImage picture() const override;
    void paint(QPainter &painter) const override;

    // The picture with the graph rendered at `graphSize`, whether the graph is on the screen
    // or not (it only needs its context): for the project report. Null when the graph renders
    // nothing.
    QImage pictureAt(const QSize &graphSize) const;

    // Where each key entry's swatch and text go, below a graph `width` pixels wide; the
    // entries follow each other in lines as they fit.
    QList<QRectF> keyRects(int width) const;
    int keyHeight(int width) const;

private:
    QImage graphImage() const;
    QSize pictureSizeFor(const QSize &graphSize) const;
    // White ground, the graph as rendered at `graphSize` and the key below it.
    void paintRendered(QPainter &painter, const QImage &rendered, const QSize &graphSize) const;
    void paintKey(QPainter &painter, int top, int width) const;

    QPointer<Q3DBars> m_graph;
    QList<BarGraphKeyEntry> m_key;
    QFont m_font;
};
