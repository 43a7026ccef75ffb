// The entry of the module "viewer3d": the 3D tab's views.

#include "loadmatrixviewerui.h"
#include "openglsupport.h"
#include "viewer3dmodule.h"
#include "widgets/picturesource.h"

#include <QtDataVisualization/Q3DBars>

namespace {

class Viewer3DViews : public Viewer3DModule
{
public:
    QWidget *createPage(LoadMatrixViewer *model) override
    {
        // The page shows at once; the graph follows after its first paint.
        return new LoadMatrixViewerUI(model, nullptr, LoadMatrixViewerUI::GraphStart::AfterFirstPaint);
    }

    std::unique_ptr<PictureSource> picture(QWidget *page) const override
    {
        const auto *viewer = qobject_cast<LoadMatrixViewerUI *>(page);
        return viewer ? viewer->picture() : nullptr;
    }

    QImage shownReportPicture(QWidget *page) const override
    {
        const auto *viewer = qobject_cast<LoadMatrixViewerUI *>(page);
        Q3DBars *graph = viewer ? viewer->graph() : nullptr;
        if (!graph)
            return QImage();
        // The graph's size on the screen; a graph that was never laid out gets a usual one.
        return viewer->reportPicture(graph->size().isEmpty() ? QSize(1200, 800) : graph->size());
    }

    QImage reportPicture(LoadMatrixViewer *model, const QSize &size) const override
    {
        if (!model || !isOpenGLAvailable())
            return QImage();
        LoadMatrixViewerUI view(model);
        view.resize(size);
        Q3DBars *graph = view.graph();
        if (!graph)
            return QImage();
        graph->resize(size);
        return view.reportPicture(size);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT void *kelvaneModuleViewer3D()
{
    static Viewer3DViews views;
    return static_cast<Viewer3DModule *>(&views);
}
