/*
 * Binds the combo boxes, the check box and the buttons to the control state in both directions. A
 * user's choice goes from the widget into the model, whose signal then calls the matching update
 * method here. That method writes the widget with its signals blocked, which ends the round trip.
 * Button clicks carry no state and are passed straight on as model signals. The texts can be set
 * again at any time, as the selections are restored from the model afterwards.
 */
#include "loadmatrixviewercontrolsui.h"

#include "loadmatrixviewercontrols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSignalBlocker>

LoadMatrixViewerControlsUI::LoadMatrixViewerControlsUI(LoadMatrixViewerControls *model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_scaling = new QComboBox(this);
    m_scaling->setObjectName(QStringLiteral("scalingBox"));
    // Sized to the longest item in the language shown, also after a switch.
    m_scaling->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_timeBase = new QComboBox(this);
    m_timeBase->setObjectName(QStringLiteral("timeBaseBox"));
    m_timeBase->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    row->addWidget(m_scaling);
    row->addWidget(m_timeBase);
    m_zoomBar = addButton(":/ressources/ZoomBarTurquoise.png");
    m_zoomOut = addButton(":/ressources/ZoomOut.png");
    m_zoom100 = addButton(":/ressources/Zoom100.png");
    m_zoomIn = addButton(":/ressources/ZoomIn.png");
    m_cornerView = addButton(":/ressources/CornerView.png");
    m_cornerView->setObjectName(QStringLiteral("cornerViewButton"));
    for (QPushButton *button : {m_zoomBar, m_zoomOut, m_zoom100, m_zoomIn, m_cornerView})
        row->addWidget(button);
    m_equal = new QCheckBox(this);
    m_equal->setObjectName(QStringLiteral("equalBox"));
    row->addWidget(m_equal);
    fillItems();

    // A combo box reports -1 for an index it cannot show; that is never a choice.
    connect(m_scaling, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_model && index >= 0)
            m_model->setScalingIndex(index);
    });
    connect(m_timeBase, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_model && index >= 0)
            m_model->setTimeBaseIndex(index);
    });
    connect(m_equal, &QCheckBox::stateChanged, this, [this](int state) {
        if (m_model)
            m_model->setEqual(state);
    });
    // Signal to signal: the model emits its own signal for each click, and the checked argument of
    // clicked is dropped.
    connect(m_zoomBar, &QPushButton::clicked, model, &LoadMatrixViewerControls::zoomBarClicked);
    connect(m_zoomOut, &QPushButton::clicked, model, &LoadMatrixViewerControls::zoomOutClicked);
    connect(m_zoom100, &QPushButton::clicked, model, &LoadMatrixViewerControls::zoom100Clicked);
    connect(m_zoomIn, &QPushButton::clicked, model, &LoadMatrixViewerControls::zoomInClicked);
    connect(m_cornerView, &QPushButton::clicked, model, &LoadMatrixViewerControls::cornerViewClicked);
    connect(model, &LoadMatrixViewerControls::timeBaseChanged, this, &LoadMatrixViewerControlsUI::updateTimeBase);
    connect(model, &LoadMatrixViewerControls::scalingChanged, this, &LoadMatrixViewerControlsUI::updateScaling);
    connect(model, &LoadMatrixViewerControls::equalChanged, this, &LoadMatrixViewerControlsUI::updateEqual);

    // Each call places the second widget directly after the first, so the pairs must run from
    // front to back. The sequence matches the layout and focusChain; change all three together.
    setTabOrder(m_scaling, m_timeBase);
    setTabOrder(m_timeBase, m_zoomBar);
    setTabOrder(m_zoomBar, m_zoomOut);
    setTabOrder(m_zoomOut, m_zoom100);
    setTabOrder(m_zoom100, m_zoomIn);
    setTabOrder(m_zoomIn, m_cornerView);
    setTabOrder(m_cornerView, m_equal);
    // Comes last because it needs every widget to exist; it also brings in the model's current
    // state.
    updateUIText();
}

QPushButton *LoadMatrixViewerControlsUI::addButton(const char *icon)
{
    auto *button = new QPushButton(this);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    // In a dialog, an auto-default button with the focus would also be pressed by Enter.
    button->setAutoDefault(false);
    return button;
}

QList<QWidget *> LoadMatrixViewerControlsUI::focusChain() const
{
    return {m_scaling, m_timeBase, m_zoomBar, m_zoomOut, m_zoom100, m_zoomIn, m_cornerView, m_equal};
}

void LoadMatrixViewerControlsUI::fillItems()
{
    // Clearing a box sets its index to -1 and the first item added sets it to 0. Unblocked, that 0
    // would reach the model and replace the user's choice. The boxes are left on their first item,
    // so the caller has to restore the selection.
    const QSignalBlocker scalingBlocker(m_scaling);
    const QSignalBlocker timeBaseBlocker(m_timeBase);
    m_scaling->clear();
    for (int i = 0; i < LoadMatrixViewerControls::scalingCount(); ++i)
        m_scaling->addItem(LoadMatrixViewerControls::scalingText(i));
    m_timeBase->clear();
    for (int i = 0; i < LoadMatrixViewerControls::timeBaseCount(); ++i)
        m_timeBase->addItem(LoadMatrixViewerControls::timeBaseText(i));
}

void LoadMatrixViewerControlsUI::updateTimeBase()
{
    if (!m_model)
        return;
    const QSignalBlocker blocker(m_timeBase);
    // For an index past the last item the box shows no selection, while the model keeps its value
    // because the blocked box reports nothing back.
    m_timeBase->setCurrentIndex(m_model->timeBaseIndex());
    m_timeBase->setEnabled(m_model->timeBaseEnable());
}

void LoadMatrixViewerControlsUI::updateScaling()
{
    if (!m_model)
        return;
    const QSignalBlocker blocker(m_scaling);
    m_scaling->setCurrentIndex(m_model->scaling());
}

void LoadMatrixViewerControlsUI::updateEqual()
{
    if (!m_model)
        return;
    // Without the blocker a changed check state would run setEqual, which derives mTimeBaseEnable
    // from mEqual again. After loading mEqual = true together with mTimeBaseEnable = true, the
    // second value would be lost.
    const QSignalBlocker blocker(m_equal);
    m_equal->setChecked(m_model->equal());
}

void LoadMatrixViewerControlsUI::updateEqualizerName()
{
    m_equal->setText(LoadMatrixViewerControls::equalizerText());
}

void LoadMatrixViewerControlsUI::updateUIText()
{
    // Has to precede updateTimeBase and updateScaling, which put back the selections that
    // refilling drops.
    fillItems();
    updateTimeBase();
    updateScaling();
    updateEqual();
    updateEqualizerName();
    m_zoomBar->setToolTip(tr("Auf die ausgewählte Säule zoomen", "Tooltip"));
    m_zoomOut->setToolTip(tr("Verkleinern", "Tooltip"));
    m_zoom100->setToolTip(tr("Zoom auf 100 %", "Tooltip"));
    m_zoomIn->setToolTip(tr("Vergrößern", "Tooltip"));
    m_cornerView->setToolTip(tr("Schrägansicht von der Ecke: Drehmoment, Drehzahl und Zeit auf einen Blick", "Tooltip"));
    // The buttons show only an icon, so screen readers need a name. It is copied from the tooltip
    // and therefore set after it, in the same language.
    for (QPushButton *button : {m_zoomBar, m_zoomOut, m_zoom100, m_zoomIn, m_cornerView})
        button->setAccessibleName(button->toolTip());
}
