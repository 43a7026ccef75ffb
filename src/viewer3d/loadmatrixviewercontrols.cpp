/*
 * Holds the choices of the 3D tab and announces each change. The setters store first and emit
 * afterwards, without comparing to the old value, so even an unchanged value is announced and a
 * view must not feed its own update back. The normalisation also decides whether the time base can
 * be chosen.
 */
#include "loadmatrixviewercontrols.h"

#include "loadmatrix/timebase.h"

#include <QCoreApplication>
#include <QJsonValue>

namespace {

const char kTimeBaseEnable[] = "mTimeBaseEnable";
const char kTimeBaseIndex[] = "mTimeBaseIndex";
const char kScaling[] = "mScaling";
const char kEqual[] = "mEqual";

// Only a real JSON bool counts; a number such as 1 or a text keeps the current value.
bool boolOr(const QJsonObject &object, const char *key, bool current)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isBool() ? value.toBool() : current;
}

} // namespace

LoadMatrixViewerControls::LoadMatrixViewerControls(QObject *parent)
    : QObject(parent)
{
}

int LoadMatrixViewerControls::scalingCount()
{
    return int(scalingItems().size());
}

QString LoadMatrixViewerControls::scalingText(int index)
{
    // An index outside the list gives an empty text.
    return scalingItems().value(index);
}

int LoadMatrixViewerControls::timeBaseCount()
{
    return TimeBaseCount;
}

QString LoadMatrixViewerControls::timeBaseText(int index)
{
    return timeBaseItems().value(index);
}

QString LoadMatrixViewerControls::equalizerText()
{
    return QCoreApplication::translate("LoadMatrixViewerControls", "Alle normalisieren", "Checkbox");
}

void LoadMatrixViewerControls::setScalingIndex(int index)
{
    // Stored without a range check; isLogarithmic is true for 1 only, so other values read as
    // linear.
    mScaling = index;
    emit scalingChanged();
}

void LoadMatrixViewerControls::setTimeBaseIndex(int index)
{
    mTimeBaseIndex = index;
    emit timeBaseChanged();
}

void LoadMatrixViewerControls::setEqual(int state)
{
    // A checked box sends 2, which gives mEqual true and mTimeBaseEnable false; 0 gives the
    // reverse. Both are set before the first signal, so its listeners see a matching pair.
    mEqual = state != 0;
    mTimeBaseEnable = !mEqual;
    emit equalChanged();
    emit timeBaseChanged();
}

QJsonObject LoadMatrixViewerControls::toJson() const
{
    QJsonObject object;
    object.insert(QLatin1String(kTimeBaseEnable), mTimeBaseEnable);
    object.insert(QLatin1String(kTimeBaseIndex), mTimeBaseIndex);
    object.insert(QLatin1String(kScaling), mScaling);
    object.insert(QLatin1String(kEqual), mEqual);
    return object;
}

void LoadMatrixViewerControls::fromJson(const QJsonObject &object)
{
    // Read first, because it supplies the default for the next value: an object holding only
    // mEqual = true also disables the time base.
    mEqual = boolOr(object, kEqual, mEqual);
    // Without a stored value the time base follows the normalisation, as after setEqual.
    mTimeBaseEnable = boolOr(object, kTimeBaseEnable, !mEqual);
    // Indices outside the combo boxes' items are kept as read, so the section saves back
    // unchanged; the time base table then keeps its current factor.
    mTimeBaseIndex = object.value(QLatin1String(kTimeBaseIndex)).toInt(mTimeBaseIndex);
    mScaling = object.value(QLatin1String(kScaling)).toInt(mScaling);
    emit equalChanged();
    emit timeBaseChanged();
    emit scalingChanged();
}
