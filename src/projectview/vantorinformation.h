#pragma once

#include <QFrame>
#include <QSharedPointer>

class LoadMatrixJson;
class QLabel;
class WrappingLabel;

// Where a load matrix comes from: the device types in the file and, when the file carries a
// complete export record, who exported it and when.
class VantorInformation : public QFrame
{
    Q_OBJECT
public:
    enum Row {
        DriveController = 0,
        Motor,
        Gearmotor,
        Separator,
        Username,
        Email,
        Company,
        Comment,
        Date,
        RowCount
    };

    // A file may hold texts of any length: a value shows at most this many characters (the
    // comment more), the rest is cut with "…", and its tool tip shows up to kToolTipLength.
    // The load matrix keeps its texts unchanged.
    static constexpr int kShownLength = 100;
    static constexpr int kShownCommentLength = 500;
    static constexpr int kToolTipLength = 2000;

    explicit VantorInformation(QWidget *parent = nullptr);

    void setLoadMatrix(const QSharedPointer<LoadMatrixJson> &lm);
    void retranslate();

    // The label of a row, and the value `lm` shows in it: empty where the row is hidden
    // (the export record rows unless the record is complete). For the report, which lists
    // the same rows.
    static QString rowLabel(Row row);
    static QString rowValue(const LoadMatrixJson &lm, Row row);

    // For the views' tests: whether a row is shown, its value as shown and its label.
    bool isRowShown(Row row) const;
    QString value(Row row) const;
    WrappingLabel *valueLabel(Row row) const;

private:
    void setRow(Row row, const QString &value);

    QSharedPointer<LoadMatrixJson> m_lm;
    QLabel *m_labels[RowCount] = {};
    WrappingLabel *m_values[RowCount] = {};
    QFrame *m_separator = nullptr;
};
