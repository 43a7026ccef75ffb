#pragma once

#include <QScrollArea>

// A frameless scroll area that scrolls sideways only: it is as tall as its content needs at
// the width it is given (plus the scroll bar when the content is wider), and as narrow as
// its parent layout likes, never taller. The content keeps the background of the page.
class HorizontalScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit HorizontalScrollArea(QWidget *parent = nullptr);

    // Takes the content over, as QScrollArea::setWidget does.
    void setContent(QWidget *content);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The height the content needs at the width the viewport gives it.
    int neededHeight() const;
    void fitHeight();
};
