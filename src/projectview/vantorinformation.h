#pragma once

#include <QFrame>
#include <QSharedPointer>

class LoadMatrixJson;
class QLabel;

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

    explicit VantorInformation(QWidget *parent = nullptr);

    void setLoadMatrix(const QSharedPointer<LoadMatrixJson> &lm);
    void retranslate();

    // For the views' tests: whether a row is shown, and its value.
    bool isRowShown(Row row) const;
    QString value(Row row) const;

private:
    void setRow(Row row, const QString &value);

    QSharedPointer<LoadMatrixJson> m_lm;
    QLabel *m_labels[RowCount] = {};
    QLabel *m_values[RowCount] = {};
    QFrame *m_separator = nullptr;
};
