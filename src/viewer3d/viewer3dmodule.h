#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

class LoadMatrixViewer;
class PictureSource;
class QWidget;

// The views of the 3D tab, which live in the module "viewer3d" with Qt Data Visualization
// and its OpenGL chain; the program loads it when the tab is first shown. The models of
// the tab (LoadMatrixViewer, its controls, GraphModifier) stay in the program.
class Viewer3DModule
{
public:
    virtual ~Viewer3DModule();

    // The tab page for the model.
    virtual QWidget *createPage(LoadMatrixViewer *model) = 0;
    // What the export entries act on for a page made above: the graph as shown; none
    // without a graph or for another widget.
    virtual std::unique_ptr<PictureSource> picture(QWidget *page) const = 0;
    // The report's picture of the graph of a page made above, at the graph's size on the
    // screen; null without a graph.
    virtual QImage shownReportPicture(QWidget *page) const = 0;
    // The report's picture of a graph made for it alone, of the given size; null where no
    // OpenGL context can be had.
    virtual QImage reportPicture(LoadMatrixViewer *model, const QSize &size) const = 0;

    // The module, loaded at the first call. Nullptr, with the reason in `error`, when it
    // cannot be loaded.
    static Viewer3DModule *load(QString *error = nullptr);
};
